/*
 * Connects the movement panel's buttons to the body handed over by SetHorse and keeps the speed
 * selector in step with it. The selection lives here rather than in the body, so each new body
 * receives it. Speed changes run through StepSpeed, which updates the selection, the mover and
 * then the label and arrows. Showing and hiding depend on whether the follow view is on the
 * player's own wolf.
 */
#include "world/HorseAnimatorUIParent.h"

#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "locomotion/FlyingAnimalMovement.h"
#include "ui/framework/UIFramework.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/bodies/HorseStationaryAnimator.h"
#include "wolves/roster/CharacterEntity.h"
#include "world/FollowView.h"

namespace Kestrune {

namespace {

const char* SpeedTerm(MovementSpeed speed) {
    switch (speed) {
        case MovementSpeed::Walk:
            return "Walk";
        case MovementSpeed::Run:
            return "Run";
    }
    return "Run";
}

// A speed missing from the table counts as the first entry, Walk.
int IndexOf(MovementSpeed speed) {
    for (std::size_t i = 0; i < HorseAnimatorUIParent::movementSpeeds.size(); ++i)
        if (HorseAnimatorUIParent::movementSpeeds[i] == speed) return static_cast<int>(i);
    return 0;
}

}  // namespace

void HorseAnimatorUIParent::OnCreate() {
    UIParent::OnCreate();
    if (!followView) followView = engine::Engine::Get().FindObjectOfType<FollowView>(true);
    // Both arrow flags start true, so with the default Run only the next arrow changes: index 1 is
    // the last, and it moves out.
    Refresh();
}

// Without a follow view the panel behaves as for the player's own wolf.
bool HorseAnimatorUIParent::FollowingOwnWolf() const {
    const FollowView* view = followView.Get();
    return !view || view->IsPlayerHorse();
}

// Each reference is overwritten even when the new body lacks the component, so the buttons never
// go on driving the old body. The mover must be set before the speed is applied.
void HorseAnimatorUIParent::SetHorse(engine::GameObject& body, const CharacterEntity& wolf) {
    horseAnimator = body.GetComponent<HorseStationaryAnimator>();
    if (HorseStationaryAnimator* animator = horseAnimator.Get())
        animator->SetPersonalityTrigger(wolf.Personality());
    horseMover = body.GetComponent<AnimalMovement>();
    ResetMovementSpeed();
    pegasus = body.GetComponent<FlyingAnimalMovement>();
}

// Sends the current selection to the body; the selection itself does not change.
void HorseAnimatorUIParent::ResetMovementSpeed() {
    if (AnimalMovement* mover = horseMover.Get()) mover->SetTopSpeed(currentMoveSpeed);
}

void HorseAnimatorUIParent::PreviousMovementSpeed() {
    StepSpeed(-1);
}

void HorseAnimatorUIParent::NextMovementSpeed() {
    StepSpeed(1);
}

void HorseAnimatorUIParent::StepSpeed(int step) {
    if (SoundManager* sound = engine::Service<SoundManager>::Find()) sound->PlayForwardButton();
    // Without a mover the selection stays as it is, though the click has sounded.
    if (!horseMover) return;
    const int next = IndexOf(currentMoveSpeed) + step;
    // The ends do not wrap: from Run at index 1 a step of 1 gives 2 and is refused.
    if (next < 0 || next >= static_cast<int>(movementSpeeds.size())) return;
    currentMoveSpeed = movementSpeeds[static_cast<std::size_t>(next)];
    ResetMovementSpeed();
    Refresh();
}

void HorseAnimatorUIParent::Refresh() {
    if (DynamicLocalizedUILabel* label = moveSpeedLabel.Get())
        label->SetTextFromTerm(SpeedTerm(currentMoveSpeed));
    const int index = IndexOf(currentMoveSpeed);
    ToggleArrow(previousArrow.Get(), index > 0, showingPrevArrow);
    ToggleArrow(nextArrow.Get(), index < static_cast<int>(movementSpeeds.size()) - 1, showingNextArrow);
}

void HorseAnimatorUIParent::ToggleArrow(engine::ui::Button* arrow, bool wanted, bool& showing) {
    // Refresh runs often, and a walk must start only when the wanted state differs from the last
    // one asked for.
    if (wanted == showing) return;
    showing = wanted;
    UIFramework* framework = engine::Service<UIFramework>::Find();
    // The walks work on the children of the arrow's parent, so an arrow without a parent is left
    // as it is.
    engine::Transform* holder = arrow ? arrow->OwnerTransform().Parent() : nullptr;
    if (!holder) return;
    if (!framework) {
        // Without the tween walks the arrow switches at once.
        arrow->Owner().SetActive(wanted);
        return;
    }
    if (wanted)
        framework->MoveInChildren(&holder->Owner(), ARROW_MOVE_IN_DELAY);
    else
        framework->MoveOutChildren(&holder->Owner());
}

void HorseAnimatorUIParent::PerformHowl() {
    if (HorseStationaryAnimator* animator = horseAnimator.Get()) animator->Howl();
}

void HorseAnimatorUIParent::PerformPersonalityAnim() {
    if (HorseStationaryAnimator* animator = horseAnimator.Get()) animator->PersonalityAnimation();
}

void HorseAnimatorUIParent::LieDownSwitch() {
    if (HorseStationaryAnimator* animator = horseAnimator.Get()) animator->LieDownSwitch();
}

void HorseAnimatorUIParent::SwitchFlight() {
    FlyingAnimalMovement* flyer = pegasus.Get();
    // Having the component is not enough; the body must also be marked as a flyer.
    if (flyer && flyer->isFlyingAnimal) flyer->SwitchFlyingOnOff();
}

// Skips the own-wolf test and leaves the likes panel alone.
void HorseAnimatorUIParent::ShowChildrenForce() {
    UIParent::ShowChildren();
}

void HorseAnimatorUIParent::ShowChildren() {
    if (FollowingOwnWolf()) {
        UIParent::ShowChildren();
        Refresh();
        if (UIParent* likes = likesUI.Get()) likes->Hide();
    } else {
        if (UIParent* likes = likesUI.Get()) likes->Show();
        // The base version is called directly, because this class's HideChildren does nothing
        // while another wolf is followed.
        UIParent::HideChildren();
    }
}

void HorseAnimatorUIParent::HideChildren() {
    if (FollowingOwnWolf()) UIParent::HideChildren();
}

}  // namespace Kestrune
