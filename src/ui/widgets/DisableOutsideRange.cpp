/*
 * Shows or hides a world widget by its target's distance from the viewing wolf. OnFrame acts only
 * when the range is crossed, with followTargetEnabled as the remembered state. The switches touch
 * the children and the follow component but leave the owner active, so OnFrame can bring the
 * widget back.
 */
#include "ui/widgets/DisableOutsideRange.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/widgets/UIFollowTarget.h"

namespace Kestrune {

bool DisableOutsideRange::Distance(float& distance) const {
    const engine::GameObject* pov = POVHorseTransform.Get();
    const UIFollowTarget* follow = followTarget.Get();
    const engine::GameObject* target = follow ? follow->target.Get() : nullptr;
    if (!pov || !target) return false;
    distance = glm::length(target->transform.Position() - pov->transform.Position());
    return true;
}

void DisableOutsideRange::OnFrame() {
    if (!currentlyEnabled) return;
    float distance = 0;
    if (!Distance(distance)) {
        // A missing wolf or target removes the whole widget, so both must be set before a frame
        // runs with currentlyEnabled on.
        engine::Destroy(&Owner());
        return;
    }
    // The limit itself is in range: with 14, a distance of 14 stays on and 14.1 switches off.
    if (followTargetEnabled && distance > enableDistance)
        SwitchOff();
    else if (!followTargetEnabled && distance <= enableDistance)
        SwitchOn();
}

void DisableOutsideRange::OnEnable() {
    if (!followTarget) followTarget = Owner().GetComponent<UIFollowTarget>();
    float distance = 0;
    // Switches without looking at the old state, so children and flag agree; an unknown distance
    // counts as in range.
    if (Distance(distance) && distance > enableDistance)
        SwitchOff();
    else
        SwitchOn();
}

void DisableOutsideRange::OnDisable() {
    UIFollowTarget* follow = followTarget.Get();
    // Range hiding is undone on the way out; for a target out of view only the follow component is
    // revived and the children stay as they are.
    if (follow && follow->IsVisible())
        SwitchOn();
    else if (follow)
        follow->SetEnabled(true);
}

void DisableOutsideRange::SwitchOn() {
    for (engine::Transform* child : OwnerTransform().Children()) child->Owner().SetActive(true);
    if (UIFollowTarget* follow = followTarget.Get()) follow->SetEnabled(true);
    followTargetEnabled = true;
}

void DisableOutsideRange::SwitchOff() {
    for (engine::Transform* child : OwnerTransform().Children()) child->Owner().SetActive(false);
    if (UIFollowTarget* follow = followTarget.Get()) follow->SetEnabled(false);
    followTargetEnabled = false;
}

}  // namespace Kestrune
