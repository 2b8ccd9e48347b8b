#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ExecutionOrder.h"
#include "engine/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Plane.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Camera;

// Pans and zooms the Camera on its object by touch, within boundary corners. A drag keeps the
// point under the finger under the finger; on release the camera coasts on with its scroll
// velocity, slowed by the damping. Zoom is the camera's distance to the point it looks at (the
// orthographic size for an orthographic camera), kept between its limits. Driven by calls
// (BeginDrag, DragTo, EndDrag, ZoomBy, Tap) from the input layer; it runs on real time, so it
// works while the game is paused.
class TouchCamera : public Component {
public:
    // A camera rig: after whatever moved this frame.
    static constexpr int EXECUTION_ORDER = ExecutionOrder::CAMERA;
    enum class Axes {
        GroundXZ = 0,    // an overhead view panning over the ground plane (boundaries are x and z)
        VerticalXY = 1,  // a side view panning over an upright plane (boundaries are x and y)
    };

    Axes PlaneAxes() const { return axes_; }
    void SetPlaneAxes(Axes axes) { axes_ = axes; }
    // Height of the ground plane, or the z of the upright plane.
    float PlaneLevel() const { return planeLevel_; }
    void SetPlaneLevel(float level) { planeLevel_ = level; }

    // The region the view may show. Ground views keep the point at the screen centre inside it;
    // side views keep the whole view width and height at the current zoom inside it.
    Vector2 BoundaryMin() const { return boundaryMin_; }
    Vector2 BoundaryMax() const { return boundaryMax_; }
    void SetBoundaryMin(const Vector2& min) { boundaryMin_ = min; }
    void SetBoundaryMax(const Vector2& max) { boundaryMax_ = max; }

    float CamZoom() const { return zoom_; }
    void SetCamZoom(float zoom);
    float CamZoomMin() const { return zoomMin_; }
    float CamZoomMax() const { return zoomMax_; }  // the largest zoom distance
    void SetCamZoomLimits(float min, float max);
    // The zoom as a share of the largest zoom distance: 1 when zoomed out fully.
    float CamZoomFactor() const { return zoomMax_ > 0 ? zoom_ / zoomMax_ : 1.0f; }
    // Pinch: a factor above 1 zooms in (the distance shrinks by it).
    void ZoomBy(float factor);

    float Damping() const { return damping_; }
    void SetDamping(float perSecond) { damping_ = std::max(0.0f, perSecond); }
    bool IsDragging() const { return dragging_; }
    Vector3 ScrollVelocity() const { return velocity_; }
    void SetScrollVelocity(const Vector3& velocity) { velocity_ = velocity; }

    int PickMask() const { return pickMask_; }
    void SetPickMask(int mask) { pickMask_ = mask; }
    // What a tap at the screen point hits (triggers included), disabled or not.
    std::optional<RaycastHit> Pick(const Vector2& screen) const;

    // Input. Ignored while the component is disabled.
    void BeginDrag(const Vector2& screen);
    void DragTo(const Vector2& screen);
    void EndDrag();
    void Tap(const Vector2& screen);

    Event<TouchCamera> DragStarted;
    Event<TouchCamera> DragEnded;
    Event<TouchCamera, const Vector2&, const std::optional<RaycastHit>&> Tapped;

    void OnBegin() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    Camera* ViewCamera() const;
    engine::Plane PanPlane() const;
    std::optional<Vector3> PlanePoint(const Vector2& viewport, bool screen) const;
    Vector2 InPlane(const Vector3& v) const;
    Vector3 FromPlane(const Vector2& v) const;
    // Moves the camera back inside the boundaries; the flags tell which plane axes it moved.
    glm::bvec2 Clamp();
    float MeasureZoom() const;

    Axes axes_ = Axes::GroundXZ;
    float planeLevel_ = 0;
    Vector2 boundaryMin_{-1000, -1000};
    Vector2 boundaryMax_{1000, 1000};
    float zoom_ = 10;
    bool zoomKnown_ = false;
    float zoomMin_ = 5;
    float zoomMax_ = 40;
    float damping_ = 4;
    int pickMask_ = Physics::kDefaultRaycastLayers;
    bool dragging_ = false;
    std::optional<Vector3> anchor_;
    Vector3 dragMoved_{0, 0, 0};
    Vector3 velocity_{0, 0, 0};
};

}  // namespace engine
