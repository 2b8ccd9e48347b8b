#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/camera/Rect.h"
#include "engine/physics/Ray.h"

namespace engine {

// A view into the world from its object's position and rotation (looking along the forward
// axis). Screen points are pixels from the lower-left corner of the screen; viewport points run
// 0 to 1 across the camera's rect; the z of both is the distance in front of the camera.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera on an active object tagged "MainCamera", or none.
    static Camera* Main();

    float FieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = std::clamp(degrees, 0.01f, 179.0f); }
    // Follows the pixel rect until set; ResetAspect returns to that.
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect > 0 ? aspect : 0; }
    void ResetAspect() { aspect_ = 0; }
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float OrthographicSize() const { return orthographicSize_; }  // half the view height
    void SetOrthographicSize(float size) { orthographicSize_ = std::max(size, 1e-4f); }
    float NearClipPlane() const { return nearClip_; }
    void SetNearClipPlane(float distance) { nearClip_ = std::max(distance, 1e-4f); }
    float FarClipPlane() const { return farClip_; }
    void SetFarClipPlane(float distance) { farClip_ = std::max(distance, nearClip_ + 1e-3f); }
    // Per layer: beyond this distance the layer's objects are not drawn; 0 leaves it to the far plane.
    std::array<float, 32> layerCullDistances{};

    int CullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    Rect ViewportRect() const { return rect_; }
    void SetViewportRect(const Rect& rect) { rect_ = rect; }
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;

    Vector3 Position() const;
    Quaternion Rotation() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point, along the view.
    Ray ViewportPointToRay(const Vector2& viewport) const;
    Ray ScreenPointToRay(const Vector2& screen) const;

    // Headless, nothing is drawn: a render runs the before-render step, notes the scene settings the
    // draw would use, and runs the after-render step, so per-camera setting changes can be checked.
    Event<Camera, Camera&> BeforeRender;
    Event<Camera, Camera&> AfterRender;
    void Render();
    bool FogAtLastRender() const { return fogAtLastRender_; }

private:
    // Half the view's width and height at one unit in front (perspective) or in units (orthographic).
    Vector2 HalfExtents() const;

    float fieldOfView_ = 60;
    float aspect_ = 0;
    bool orthographic_ = false;
    float orthographicSize_ = 5;
    float nearClip_ = 0.3f;
    float farClip_ = 1000;
    int cullingMask_ = ~0;
    Rect rect_{0, 0, 1, 1};
    bool fogAtLastRender_ = false;
};

}  // namespace engine
