/*
 * Turns requests for on-the-spot animations into animator triggers and bools. Gated requests first
 * ask the body's AnimalMovement for permission and then tell it that an animation is running;
 * NotifyAnimationOver, called when an animation state exits, tells it that the animation has
 * finished. Attack and Die skip that gate, and the end of an attack comes back through
 * AttackEndSMB behaviours as attackAnimFinished.
 */
#include "wolves/bodies/HorseStationaryAnimator.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "locomotion/AnimalMovement.h"
#include "locomotion/AttackEndSMB.h"

namespace Kestrune {

void HorseStationaryAnimator::OnCreate() {
    anim = Owner().GetComponent<engine::Animator>();
}

void HorseStationaryAnimator::OnBegin() {
    horseMovement = Owner().GetComponent<AnimalMovement>();
    if (engine::Animator* animator = anim.Get())
        for (AttackEndSMB* behaviour : animator->GetBehaviours<AttackEndSMB>())
            attackEndConnections_.push_back(
                behaviour->AttackEnded.Subscribe([this] { attackAnimFinished.Raise(); }));
}

// Bodies are driven straight after they are built, before their begin step.
AnimalMovement* HorseStationaryAnimator::Movement() {
    // Looked up on demand, so the gate also works before OnBegin has filled the reference.
    if (!horseMovement) horseMovement = Owner().GetComponent<AnimalMovement>();
    return horseMovement.Get();
}

// A body without an AnimalMovement counts as closed, so its gated animations never play.
bool HorseStationaryAnimator::GateOpen() {
    AnimalMovement* movement = Movement();
    return movement && movement->CanDoStationaryAnimation();
}

void HorseStationaryAnimator::GatedTrigger(const std::string& trigger) {
    engine::Animator* animator = anim.Get();
    // The trigger name is empty until SetPersonalityTrigger has run, and PersonalityAnimation then
    // does nothing.
    if (!animator || trigger.empty() || !GateOpen()) return;
    animator->SetTrigger(trigger);
    // Reached only after GateOpen found a movement, so the pointer needs no second test.
    Movement()->PerformingStationaryAnim();
}

void HorseStationaryAnimator::SpawnJump() {
    engine::Animator* animator = anim.Get();
    if (animator && animator->Owner().ActiveInHierarchy()) animator->SetBool("SpawnJump", true);
}

void HorseStationaryAnimator::Attack() {
    if (engine::Animator* animator = anim.Get()) animator->SetTrigger("attack1");
}

void HorseStationaryAnimator::Die() {
    if (engine::Animator* animator = anim.Get()) animator->SetTrigger("die");
}

void HorseStationaryAnimator::Howl() {
    GatedTrigger("ranged");
}

void HorseStationaryAnimator::BareTeeth() {
    GatedTrigger("BareTeeth");
}

void HorseStationaryAnimator::SetPersonalityTrigger(Personality personality) {
    switch (personality) {
        case Personality::Alpha:
            personalityTrigger = "BareTeeth";
            break;
        case Personality::Beta:
            personalityTrigger = "AlphaTeeth";
            break;
        case Personality::Hunter:
            personalityTrigger = "attack2";
            break;
        case Personality::Omega:
            personalityTrigger = "SubmitOmega";
            break;
    }
}

void HorseStationaryAnimator::PersonalityAnimation() {
    GatedTrigger(personalityTrigger);
}

void HorseStationaryAnimator::LieDown() {
    engine::Animator* animator = anim.Get();
    if (!animator || !GateOpen()) return;
    animator->SetBool("lying_down", true);
    lyingDown = true;
    Movement()->PerformingStationaryAnim();
    LyingStateChanged.Raise(true);
}

// Standing up does not pass the gate; only flight or a missing animator refuses it. After a
// refusal lyingDown keeps its value, so the next LieDownSwitch tries to stand up again.
void HorseStationaryAnimator::StandUp() {
    engine::Animator* animator = anim.Get();
    if (!animator || animator->GetBool("flying")) return;
    animator->SetBool("lying_down", false);
    lyingDown = false;
    LyingStateChanged.Raise(false);
}

void HorseStationaryAnimator::LieDownSwitch() {
    if (lyingDown)
        StandUp();
    else
        LieDown();
}

void HorseStationaryAnimator::NotifyAnimationOver() {
    if (AnimalMovement* movement = Movement()) movement->StationaryAnimFinished();
}

}  // namespace Kestrune
