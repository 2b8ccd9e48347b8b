/*
 * Moves the arrow with coroutines that share the target, direction and offsets kept in the fields.
 * PointTo runs Glide, which hands over to UIHover on arrival; PerformHover3D runs WorldHover and
 * PerformDragAnimation runs Drag, each after stopping the motion before it. The lerping_ flag
 * marks a glide in progress and makes either hover loop end, so it has to be false when a hover
 * starts. Pulse changes only the scale, and StopThrob or Activate puts the original scale back.
 */
#include "ui/framework/PointingArrow.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/ui/Sprite.h"
#include "ui/framework/UIFramework.h"

namespace Kestrune {

namespace {
constexpr float kPi = 3.14159265f;
}

// Remembers the sprite name and scale the arrow starts with, which RevertSpriteToArrow, Activate
// and the pulse return to. The search ends at the first child named ArrowSprite, even if it
// carries no Sprite.
void PointingArrow::OnCreate() {
    for (engine::Transform* child : OwnerTransform().Children()) {
        if (child->Owner().Name() != "ArrowSprite") continue;
        if (auto* sprite = child->Owner().GetComponent<engine::ui::Sprite>()) {
            arrowSprite_ = sprite;
            arrowSpriteName_ = sprite->spriteName;
        }
        break;
    }
    initialScale_ = OwnerTransform().LocalScale();
}

void PointingArrow::StopMotion() {
    // A stopped coroutine does not reach the line that clears its flag, so both flags are reset by
    // hand.
    StopAllRoutines();
    lerping_ = false;
    dragging_ = false;
}

void PointingArrow::Activate() {
    OwnerTransform().SetLocalScale(initialScale_);
    active_ = true;
    Owner().SetActive(true);
    if (UIFramework* framework = engine::Service<UIFramework>::Find())
        framework->MoveInChildren(&Owner(), UIFramework::standardMoveInDelay);
}

void PointingArrow::Deactivate() {
    StopMotion();
    if (UIFramework* framework = engine::Service<UIFramework>::Find()) framework->MoveOutChildren(&Owner());
    // Cleared before the event is raised, so a listener that asks Active() already gets false.
    active_ = false;
    Deactivated.Raise();
}

void PointingArrow::SetArrowPointDir(engine::Vector3 pointDir) {
    pointDir_ = pointDir;
    // Facing the screen, its up axis along the direction it points in.
    OwnerTransform().SetRotation(engine::math::LookRotation(engine::Vector3(0, 0, 1), pointDir));
}

void PointingArrow::ChangeSprite(std::string_view imageName) {
    if (engine::ui::Sprite* sprite = arrowSprite_.Get()) sprite->spriteName = std::string(imageName);
}

void PointingArrow::RevertSpriteToArrow() {
    if (engine::ui::Sprite* sprite = arrowSprite_.Get()) sprite->spriteName = arrowSpriteName_;
}

// Backs away from the target against the pointing direction, then shifts sideways. Pointing down
// (0, -1, 0) with distance 50 and perpendicular offset 10 gives (0, 50, 0) + (-10, 0, 0) = (-10,
// 50, 0).
engine::Vector3 PointingArrow::TargetOffset() const {
    return -pointDir_ * distanceFromTarget_ +
           perpendicularOffset_ * engine::Vector3(pointDir_.y, -pointDir_.x, 0);
}

void PointingArrow::PointTo(engine::GameObject* target, engine::Vector3 pointDir, float distanceFromTarget,
                            float perpendicularOffset) {
    // Must precede StopAllRoutines, which would end a pulse at whatever scale it had reached.
    StopThrob();
    target_ = target;
    distanceFromTarget_ = distanceFromTarget;
    perpendicularOffset_ = perpendicularOffset;
    // Only stored here; Glide turns the arrow gradually, whereas SetArrowPointDir would snap it
    // round at once.
    pointDir_ = pointDir;
    if (!active_) Activate();
    targetOffset_ = TargetOffset();
    // With a null target the previous targetPos_ stays, and the glide heads there.
    if (target) targetPos_ = target->transform.Position() + targetOffset_;
    // A glide under way is re-aimed quickly rather than started over.
    const bool wasLerping = lerping_;
    StopAllRoutines();
    dragging_ = false;
    StartRoutine(Glide(wasLerping ? REAIM_TIME : arrowLerpTime));
}

// Starts from wherever the arrow is now, so a re-aimed glide continues without a jump. A duration
// of zero skips the loop and goes straight to the hover.
engine::Routine PointingArrow::Glide(float duration) {
    const engine::Quaternion endRotation = engine::math::LookRotation(engine::Vector3(0, 0, 1), pointDir_);
    const engine::Quaternion startRotation = OwnerTransform().Rotation();
    const engine::Vector3 startPosition = OwnerTransform().Position();
    float elapsed = 0;
    lerping_ = true;
    while (elapsed < duration) {
        targetOffset_ = TargetOffset();
        // Follows a target that moves during the glide.
        if (engine::GameObject* target = target_.Get()) {
            engine::Vector3 at = target->transform.Position();
            at.z = 0;
            targetPos_ = at + targetOffset_;
        }
        elapsed += engine::Time::UnscaledDeltaTime();
        // Squaring makes the arrow start slowly and speed up: halfway through the time it has
        // covered 0.25 of the way.
        const float p = duration > 0 ? (elapsed / duration) * (elapsed / duration) : 1.0f;
        OwnerTransform().SetPosition(engine::math::Lerp(startPosition, targetPos_, p));
        OwnerTransform().SetRotation(
            engine::math::Slerp(startRotation, endRotation, engine::math::Clamp01(p)));
        co_await engine::NextFrame();
    }
    // Has to be cleared before UIHover, whose loop returns as soon as it sees the flag set.
    lerping_ = false;
    co_await UIHover();
}

engine::Routine PointingArrow::UIHover() {
    engine::GameObject* target = target_.Get();
    if (!target) {
        // Without a target there is nothing to hover at, so the routine idles until another call
        // stops it.
        for (;;) co_await engine::NextFrame();
    }
    engine::Vector3 remembered = target->transform.Position();
    // The two ends of the bob: at distance 100 the arrow swings between 100 and 125 away from the
    // target. They are worked out again only when the target has moved.
    auto points = [this](engine::Vector3 at, engine::Vector3& nearPoint, engine::Vector3& farPoint) {
        const engine::Vector3 side = OwnerTransform().Right() * perpendicularOffset_;
        nearPoint = at - pointDir_ * distanceFromTarget_ + side;
        farPoint = at - pointDir_ * (distanceFromTarget_ * 1.25f) + side;
    };
    engine::Vector3 nearPoint;
    engine::Vector3 farPoint;
    points(remembered, nearPoint, farPoint);
    float t = 0;
    for (;;) {
        if (lerping_) co_return;
        // A destroyed target leaves the arrow where it is.
        if (engine::GameObject* current = target_.Get()) {
            const engine::Vector3 at = current->transform.Position();
            if (at != remembered) {
                remembered = at;
                points(remembered, nearPoint, farPoint);
            }
            t += engine::Time::UnscaledDeltaTime() * hoverSpeedScale;
            // The sine takes the arrow out and back while t runs from 0 to 1: near at 0, farthest
            // at 0.5, near again at 1. At the default speed scale of 2 that takes half a second.
            OwnerTransform().SetPosition(engine::math::Lerp(nearPoint, farPoint, std::sin(t * kPi)));
            if (t >= 1) t = 0;
        }
        co_await engine::NextFrame();
    }
}

void PointingArrow::PerformHover3D(engine::GameObject* target, engine::Vector3 pointDir,
                                   float disFromTarget) {
    // Clears lerping_ as well; if it stayed set, WorldHover would return on its first pass.
    StopMotion();
    Activate();
    SetArrowPointDir(pointDir);
    distanceFromTarget_ = disFromTarget;
    target_ = target;
    // Places the arrow at once instead of leaving it at its old position until the routine's first
    // update. The direction, distance and target must be set by now.
    PlaceOverTarget(0);
    StartRoutine(WorldHover());
}

void PointingArrow::PlaceOverTarget(float t) {
    auto* camera = dynamic_cast<engine::Camera*>(gameCamera.Get());
    engine::GameObject* target = target_.Get();
    if (!camera || !target) return;
    // Viewport coordinates run from 0 to 1 across the view, so (0.5, 0.5) on a 1920 by 1080 screen
    // becomes (960, 540).
    const engine::Vector3 v = camera->WorldToViewportPoint(target->transform.Position());
    // The UI is laid out in screen pixels.
    engine::Vector3 base{v.x * static_cast<float>(engine::Screen::Width()),
                         v.y * static_cast<float>(engine::Screen::Height()), 0};
    base -= pointDir_ * distanceFromTarget_;
    base.z = 0;
    const float bob = std::sin(t * kPi);
    OwnerTransform().SetPosition(base - pointDir_ * (HOVER_BOB * bob));
}

engine::Routine PointingArrow::WorldHover() {
    float t = 0;
    for (;;) {
        if (lerping_) co_return;
        t += engine::Time::UnscaledDeltaTime() * hoverSpeedScale;
        if (t >= 1) t = 0;
        PlaceOverTarget(t);
        co_await engine::NextFrame();
    }
}

void PointingArrow::Throb(bool loop) {
    // Ends a pulse already running, so two never write the scale together.
    throbRoutine_.Stop();
    throbStarted_ = true;
    throbRoutine_ = StartRoutine(Pulse(loop));
}

void PointingArrow::StopThrob() {
    // Before the first Throb the scale is left untouched.
    if (!throbStarted_) return;
    throbRoutine_.Stop();
    OwnerTransform().SetLocalScale(initialScale_);
}

engine::Routine PointingArrow::Pulse(bool loop) {
    float t = 0;
    for (;;) {
        t += engine::Time::DeltaTime();
        if (t > THROB_TIME) {
            if (!loop) {
                // One pulse ends exactly where it began.
                OwnerTransform().SetLocalScale(initialScale_);
                co_return;
            }
            t = 0;
        }
        // Half a sine wave over THROB_TIME: at 0.25 of the 0.5 seconds p is 1 and the scale
        // reaches throbScale, then it shrinks back.
        const float p = engine::math::Clamp01(std::sin(t / THROB_TIME * kPi));
        OwnerTransform().SetLocalScale(engine::math::Lerp(initialScale_, throbScale, p));
        co_await engine::NextFrame();
    }
}

void PointingArrow::PerformDragAnimation(engine::Vector3 from, engine::Vector3 to, engine::Vector3 pointDir) {
    StopMotion();
    dragging_ = true;
    StartRoutine(Drag(from, to, pointDir));
}

// Replays the gesture until it is stopped: about DRAG_TIME of movement, a rest of DRAG_REST at the
// end point, then a jump back to from. Both points are local positions, unlike the world positions
// the glide uses.
engine::Routine PointingArrow::Drag(engine::Vector3 from, engine::Vector3 to, engine::Vector3 pointDir) {
    float elapsed = 0;
    SetArrowPointDir(pointDir);
    if (!active_) Activate();
    for (;;) {
        elapsed += engine::Time::UnscaledDeltaTime();
        OwnerTransform().SetLocalPosition(engine::math::Lerp(from, to, elapsed / DRAG_TIME));
        if (elapsed > DRAG_TIME) {
            co_await engine::WaitSeconds(DRAG_REST);
            elapsed = 0;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace Kestrune
