/*
 * Pans and zooms a camera by working on the point where its view ray meets a fixed plane. Drags
 * shift the owner so the grabbed plane point stays under the finger, and zoom changes the
 * orthographic size or the distance to the centre point. Both finish in Clamp, which pulls the
 * view back inside the boundaries. OnLateFrame measures drag speed while a drag lasts and
 * afterwards glides on with it until damping stops it.
 */
#include "engine/camera/TouchCamera.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/camera/Camera.h"

namespace engine {

namespace {
// Glide speed, in world units per second, below which the camera stops; exponential damping alone
// never reaches zero.
constexpr float kStopSpeed = 0.01f;
}  // namespace

Camera* TouchCamera::ViewCamera() const {
    return Owner().GetComponent<Camera>();
}

engine::Plane TouchCamera::PanPlane() const {
    return axes_ == Axes::GroundXZ ? engine::Plane(Vector3(0, 1, 0), Vector3(0, planeLevel_, 0))
                                   : engine::Plane(Vector3(0, 0, 1), Vector3(0, 0, planeLevel_));
}

std::optional<Vector3> TouchCamera::PlanePoint(const Vector2& point, bool screen) const {
    const Camera* camera = ViewCamera();
    if (!camera) return std::nullopt;
    const Ray ray = screen ? camera->ScreenPointToRay(point) : camera->ViewportPointToRay(point);
    const auto enter = PanPlane().Raycast(ray);
    // The view ray may miss the plane, for instance when it runs parallel to it, so callers must
    // handle an empty result.
    if (!enter) return std::nullopt;
    return ray.GetPoint(*enter);
}

Vector2 TouchCamera::InPlane(const Vector3& v) const {
    // Boundaries and shifts are 2D: on the ground plane the second component is world z, otherwise
    // world y. FromPlane is the reverse and leaves the plane's normal axis at 0.
    return axes_ == Axes::GroundXZ ? Vector2(v.x, v.z) : Vector2(v.x, v.y);
}

Vector3 TouchCamera::FromPlane(const Vector2& v) const {
    return axes_ == Axes::GroundXZ ? Vector3(v.x, 0, v.y) : Vector3(v.x, v.y, 0);
}

// Zoom is the orthographic size, or for perspective the distance from the camera to the plane
// along the centre of the view. The stored value stands when neither can be measured.
float TouchCamera::MeasureZoom() const {
    const Camera* camera = ViewCamera();
    if (!camera) return zoom_;
    if (camera->Orthographic()) return camera->OrthographicSize();
    const auto focus = PlanePoint(Vector2(0.5f, 0.5f), false);
    return focus ? math::Distance(camera->Position(), *focus) : zoom_;
}

void TouchCamera::OnBegin() {
    // Measures the starting zoom only if SetCamZoom has not already set one.
    if (!zoomKnown_) {
        zoom_ = MeasureZoom();
        zoomKnown_ = true;
    }
}

void TouchCamera::SetCamZoomLimits(float min, float max) {
    // The floor keeps zoom above zero, and the next line keeps the maximum from falling below the
    // minimum, as std::clamp requires.
    zoomMin_ = std::max(1e-3f, std::min(min, max));
    zoomMax_ = std::max(zoomMin_, max);
    if (zoomKnown_) SetCamZoom(zoom_);
}

void TouchCamera::SetCamZoom(float zoom) {
    zoom_ = std::clamp(zoom, zoomMin_, zoomMax_);
    zoomKnown_ = true;
    Camera* camera = ViewCamera();
    if (!camera) return;
    if (camera->Orthographic()) {
        camera->SetOrthographicSize(zoom_);
    } else if (const auto focus = PlanePoint(Vector2(0.5f, 0.5f), false)) {
        const Vector3 forward = math::Forward(camera->Rotation());
        // Backing away from the focus along the view direction keeps the same plane point centred
        // while the distance changes.
        OwnerTransform().SetPosition(*focus - forward * zoom_);
    }
    Clamp();
}

void TouchCamera::ZoomBy(float factor) {
    // Written as a negation so that NaN is refused too.
    if (!IsActiveAndEnabled() || !(factor > 0)) return;
    if (!zoomKnown_) OnBegin();
    // A factor above 1 moves closer: zoom 10 with factor 2 becomes 5.
    SetCamZoom(zoom_ / factor);
}

glm::bvec2 TouchCamera::Clamp() {
    const Camera* camera = ViewCamera();
    const auto focus = PlanePoint(Vector2(0.5f, 0.5f), false);
    if (!camera || !focus) return {false, false};
    Vector2 inset(0, 0);
    // On the vertical plane the whole view must fit, so the limits shrink by half its size. On the
    // ground plane only the centre point is held inside.
    if (axes_ == Axes::VerticalXY) {
        const float halfHeight = camera->Orthographic()
                                     ? camera->OrthographicSize()
                                     : zoom_ * std::tan(0.5f * camera->FieldOfView() * math::kDeg2Rad);
        inset = Vector2(halfHeight * camera->Aspect(), halfHeight);
    }
    const Vector2 at = InPlane(*focus);
    Vector2 wanted = at;
    for (int i = 0; i < 2; ++i) {
        const float lo = boundaryMin_[i] + inset[i];
        const float hi = boundaryMax_[i] - inset[i];
        // A region narrower than the view keeps the view centred on it.
        wanted[i] = lo > hi ? 0.5f * (boundaryMin_[i] + boundaryMax_[i]) : std::clamp(at[i], lo, hi);
    }
    const Vector2 shift = wanted - at;
    if (shift != Vector2(0, 0)) OwnerTransform().Translate(FromPlane(shift));
    // Tells OnLateFrame which plane axes were pushed back; tiny shifts from rounding do not count.
    return {std::fabs(shift.x) > 1e-6f, std::fabs(shift.y) > 1e-6f};
}

std::optional<RaycastHit> TouchCamera::Pick(const Vector2& screen) const {
    const Camera* camera = ViewCamera();
    if (!camera) return std::nullopt;
    return Physics::Raycast(camera->ScreenPointToRay(screen), camera->FarClipPlane(), pickMask_, true);
}

void TouchCamera::BeginDrag(const Vector2& screen) {
    if (!IsActiveAndEnabled()) return;
    dragging_ = true;
    velocity_ = Vector3(0);
    dragMoved_ = Vector3(0);
    anchor_ = PlanePoint(screen, true);
    DragStarted.Raise();
}

void TouchCamera::DragTo(const Vector2& screen) {
    if (!dragging_ || !IsActiveAndEnabled()) return;
    const auto under = PlanePoint(screen, true);
    // When either point is off the plane there is no distance to move, so the drag starts afresh
    // from the current point, if there is one.
    if (!anchor_ || !under) {
        anchor_ = under;
        return;
    }
    const Vector3 before = OwnerTransform().Position();
    // If the anchor is at x 2 and the finger now covers x 1, the camera moves by 1 in x and x 2 is
    // under the finger again.
    OwnerTransform().Translate(FromPlane(InPlane(*anchor_ - *under)));
    Clamp();
    // Measured after Clamp, so movement the boundaries refused adds nothing to the glide speed.
    const Vector3 moved = OwnerTransform().Position() - before;
    dragMoved_ += moved;
    // The anchor stays under the finger unless the boundaries held the camera back.
    anchor_ = PlanePoint(screen, true);
}

void TouchCamera::EndDrag() {
    if (!dragging_) return;
    dragging_ = false;
    anchor_.reset();
    DragEnded.Raise();
}

void TouchCamera::Tap(const Vector2& screen) {
    if (!IsActiveAndEnabled()) return;
    Tapped.Raise(screen, Pick(screen));
}

void TouchCamera::OnLateFrame() {
    const float dt = Engine::Get().Time().unscaledDeltaTime;
    if (dt <= 0) return;
    if (dragging_) {
        // Several DragTo calls may fall in one frame, so their sum is divided by the frame time. A
        // frame without movement sets the speed to 0, so a finger held still before release leaves
        // no glide.
        velocity_ = dragMoved_ / dt;
        dragMoved_ = Vector3(0);
        return;
    }
    if (math::SqrMagnitude(velocity_) <= 0) return;
    OwnerTransform().Translate(velocity_ * dt);
    const glm::bvec2 held = Clamp();
    Vector2 v = InPlane(velocity_);
    // Only the blocked axis stops, so the camera can slide on along a boundary.
    for (int i = 0; i < 2; ++i)
        if (held[i]) v[i] = 0;
    // The exponential makes the decay depend on elapsed time rather than on the number of frames.
    v *= std::exp(-damping_ * dt);
    velocity_ = glm::length(v) < kStopSpeed ? Vector3(0) : FromPlane(v);
}

void TouchCamera::OnDisable() {
    // Cancels the drag without raising DragEnded; a later EndDrag then returns early.
    dragging_ = false;
    anchor_.reset();
    velocity_ = Vector3(0);
}

}  // namespace engine
