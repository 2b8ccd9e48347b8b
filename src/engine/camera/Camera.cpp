/*
 * Converts points between world, viewport and screen space using the owner's transform, the lens
 * settings and the screen size. World and viewport conversions share HalfExtents, and the screen
 * versions add a step through PixelRect, so both directions stay inverse to each other. Rays are
 * built from the same conversions. Nothing is cached, so a change to the transform, lens or
 * resolution shows in the next call.
 */
#include "engine/camera/Camera.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/camera/Screen.h"
#include "engine/render/RenderSettings.h"

namespace engine {

Camera* Camera::Main() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    for (GameObject* object : engine->FindGameObjectsWithTag(kMainCameraTag))
        for (Camera* camera : object->GetComponents<Camera>())
            if (camera->Enabled()) return camera;
    return nullptr;
}

Rect Camera::PixelRect() const {
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

int Camera::PixelWidth() const {
    return static_cast<int>(std::lround(PixelRect().width));
}
int Camera::PixelHeight() const {
    return static_cast<int>(std::lround(PixelRect().height));
}

float Camera::Aspect() const {
    // Zero means no explicit aspect; SetAspect stores 0 for anything not positive.
    if (aspect_ > 0) return aspect_;
    const Rect pixels = PixelRect();
    // A rect without height falls back to 1 rather than dividing by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Vector3 Camera::Position() const {
    return OwnerTransform().Position();
}
Quaternion Camera::Rotation() const {
    return OwnerTransform().Rotation();
}

Vector2 Camera::HalfExtents() const {
    const float halfHeight =
        orthographic_ ? orthographicSize_ : std::tan(0.5f * fieldOfView_ * math::kDeg2Rad);
    return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    // The conjugate of a unit quaternion is its inverse, so this takes the world offset into
    // camera axes, with z as depth.
    const Vector3 local = glm::conjugate(Rotation()) * (world - Position());
    const Vector2 half = HalfExtents();
    float x = local.x, y = local.y;
    if (!orthographic_) {
        // A point in the camera's own plane has no projection; keep it finite.
        const float depth = std::fabs(local.z) < 1e-6f ? 1e-6f : local.z;
        x /= depth;
        y /= depth;
    }
    // With a 90 degree field of view the half height is 1, so a local point at y 5, z 10 projects
    // to 0.5 and lands at viewport y 0.75. The z returned is the real depth, negative behind the
    // camera, where perspective also mirrors x and y.
    return {0.5f + 0.5f * x / half.x, 0.5f + 0.5f * y / half.y, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector2 half = HalfExtents();
    // Undoes the mapping above: y 0.75 at depth 10 gives 0.5, then 5 after the perspective
    // scaling. At depth 0 a perspective view collapses to the camera position.
    float x = (viewport.x * 2 - 1) * half.x;
    float y = (viewport.y * 2 - 1) * half.y;
    if (!orthographic_) {
        x *= viewport.z;
        y *= viewport.z;
    }
    return Position() + Rotation() * Vector3(x, y, viewport.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = PixelRect();
    // An empty rect yields 0 instead of a division by zero.
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0,
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint(Vector3(viewport, nearClip_));
    // Orthographic rays are all parallel to the view; perspective rays fan out from the camera
    // position.
    if (orthographic_) return Ray(nearPoint, math::Forward(Rotation()));
    return Ray(nearPoint, nearPoint - Position());
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    const Vector3 viewport = ScreenToViewportPoint(Vector3(screen, 0));
    return ViewportPointToRay(Vector2(viewport));
}

void Camera::Render() {
    BeforeRender.Raise(*this);
    // Read between the two events, so fog changed by a BeforeRender handler is seen, and an
    // AfterRender handler may put it back.
    fogAtLastRender_ = RenderSettings::Fog();
    AfterRender.Raise(*this);
}

}  // namespace engine
