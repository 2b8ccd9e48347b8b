#include "ui/framework/PointingArrow.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "ui/framework/UIFramework.h"

namespace Kestrune {

void PointingArrow::OnCreate() {
    initialScale_ = OwnerTransform().LocalScale();
}

void PointingArrow::Activate() {
    OwnerTransform().SetLocalScale(initialScale_);
    active_ = true;
    Owner().SetActive(true);
    if (UIFramework* framework = engine::Service<UIFramework>::Find())
        framework->MoveInChildren(&Owner(), UIFramework::standardMoveInDelay);
}

void PointingArrow::Deactivate() {
    StopAllRoutines();
    if (UIFramework* framework = engine::Service<UIFramework>::Find()) framework->MoveOutChildren(&Owner());
    active_ = false;
    Deactivated.Raise();
}

void PointingArrow::SetArrowPointDir(engine::Vector3 pointDir) {
    pointDir_ = pointDir;
    // Facing the screen, its up axis along the direction it points in.
    OwnerTransform().SetRotation(engine::math::LookRotation(engine::Vector3(0, 0, 1), pointDir));
}

void PointingArrow::PerformHover3D(engine::GameObject* target, engine::Vector3 pointDir,
                                   float disFromTarget) {
    StopAllRoutines();
    Activate();
    SetArrowPointDir(pointDir);
    distanceFromTarget_ = disFromTarget;
    target_ = target;
    PlaceOverTarget(0);
    StartRoutine(WorldHover());
}

void PointingArrow::PlaceOverTarget(float t) {
    auto* camera = dynamic_cast<engine::Camera*>(gameCamera.Get());
    engine::GameObject* target = target_.Get();
    if (!camera || !target) return;
    const engine::Vector3 v = camera->WorldToViewportPoint(target->transform.Position());
    // The UI is laid out in screen pixels.
    engine::Vector3 base{v.x * static_cast<float>(engine::Screen::Width()),
                         v.y * static_cast<float>(engine::Screen::Height()), 0};
    base -= pointDir_ * distanceFromTarget_;
    base.z = 0;
    const float bob = std::sin(t * 3.14159265f);
    OwnerTransform().SetPosition(base - pointDir_ * (HOVER_BOB * bob));
}

engine::Routine PointingArrow::WorldHover() {
    float t = 0;
    for (;;) {
        t += engine::Time::UnscaledDeltaTime() * hoverSpeedScale;
        if (t >= 1) t = 0;
        PlaceOverTarget(t);
        co_await engine::NextFrame();
    }
}

}  // namespace Kestrune
