/*
 * Projects a point near the target through the game camera and moves the widget there each frame.
 * Follow does all the work; OnBegin forces a first placement even when the target is off screen.
 */
#include "ui/widgets/UIFollowTarget.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"

namespace Kestrune {

void UIFollowTarget::OnBegin() {
    if (!target) {
        if (destroyWithTarget)
            engine::Destroy(&Owner());
        else
            SetEnabled(false);
        return;
    }
    if (!gameCamera) gameCamera = engine::Camera::Main();
    Follow(true);
}

void UIFollowTarget::OnFrame() {
    Follow(false);
}

void UIFollowTarget::Follow(bool force) {
    engine::GameObject* followed = target.Get();
    // The field holds a plain Component; anything that is not a Camera gives null and the widget
    // is not moved.
    auto* camera = dynamic_cast<engine::Camera*>(gameCamera.Get());
    if (!followed) {
        engine::Destroy(&Owner());
        return;
    }
    if (!camera) return;
    const engine::Transform& body = followed->transform;
    const engine::Vector3 anchor =
        body.Position() + engine::Vector3(0, yOffset_, 0) + body.Forward() * zOffset;
    const engine::Vector3 v = camera->WorldToViewportPoint(anchor);
    // In perspective a point behind the camera can still project into the 0 to 1 range, hence the
    // depth test.
    const bool onScreen = (camera->Orthographic() || v.z > 0) && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
    updatePosTimerWhileInvis += engine::Time::DeltaTime();
    if (onScreen || force || updatePosTimerWhileInvis > updatePosTimeWhileInvis) {
        if (!onScreen) updatePosTimerWhileInvis = 0;
        // The UI is laid out in screen pixels.
        const engine::Vector3 local{v.x * static_cast<float>(engine::Screen::Width()),
                                    v.y * static_cast<float>(engine::Screen::Height()), 0};
        const engine::Transform* parent = OwnerTransform().Parent();
        OwnerTransform().SetLocalPosition(parent ? local - parent->Position() : local);
    }
    const int visible = onScreen ? 1 : 0;
    // mIsVisible starts at -1, so the first pass always counts as a change and sets the children.
    if (visible == mIsVisible) return;
    mIsVisible = visible;
    // Only the children are switched, so this object stays active and can notice the target coming
    // back.
    if (disableIfInvisible)
        for (engine::Transform* child : OwnerTransform().Children()) child->Owner().SetActive(onScreen);
    onChange.Raise(onScreen);
}

}  // namespace Kestrune
