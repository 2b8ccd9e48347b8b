/*
 * Runs a treasure from placing to pick-up. OnObjectReuse readies it for a new find; a touch by the
 * local player's wolf raises the event, starts the effect and sound, and sets the pop-out flags.
 * The animator then plays the pop-out and its "Destroy" event puts the treasure away.
 */
#include "world/Collectable.h"

#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/particles/ParticleEffectLibrary.h"
#include "world/EscortContact.h"

namespace Kestrune {

void Collectable::OnCreate() {
    const auto& children = OwnerTransform().Children();
    if (!children.empty()) anim = children.front()->Owner().GetComponent<engine::Animator>();
    // The pop-out animation ends by putting the treasure away.
    if (engine::Animator* animator = anim.Get())
        animator->SetEventHandler(
            "Destroy", [this](const engine::AnimationClipEvent&) { Destroy(); }, this);
}

void Collectable::OnTriggerEnter(engine::Collider& other) {
    if (!LocalPlayerWolf(other)) return;
    // Marked before anyone hears of it, so a contact while the listeners run is not a second find.
    const bool first = !found_;
    found_ = true;
    // The flag guards the event alone; a further touch runs the steps below again.
    if (first) onCollectableHit.Raise(*this);
    ShowPickUp();
    StopAllRoutines();
    PopOut();
    if (SoundManager* sound = engine::Service<SoundManager>::Find(); sound && !collectSound.empty())
        sound->PlayClipAtPoint(engine::AudioClipLibrary::Shared().Get(collectSound),
                               OwnerTransform().Position());
}

void Collectable::ShowPickUp() {
    if (collectParticlePrefab.empty()) return;
    if (engine::GameObject* effect =
            engine::ParticleEffectLibrary::Spawn(collectParticlePrefab, OwnerTransform().Position()))
        Owner().OwnerEngine().Destroy(effect, COLLECT_EFFECT_SECONDS);
}

// Clearing found_ lets the next touch raise onCollectableHit again.
void Collectable::OnObjectReuse() {
    found_ = false;
    canPopIn = true;
    if (engine::Animator* animator = anim.Get()) animator->SetBool("canPopIn", true);
    canPopOut = false;
    UpdateAnimator();
}

void Collectable::PopIn() {
    canPopIn = true;
    canPopOut = false;
    UpdateAnimator();
}

// Both flags change together, here and in PopIn, so the animator is never asked for both.
void Collectable::PopOut() {
    canPopIn = false;
    canPopOut = true;
    UpdateAnimator();
}

void Collectable::UpdateAnimator() {
    engine::Animator* animator = anim.Get();
    if (!animator) return;
    animator->SetBool("canPopIn", canPopIn);
    animator->SetBool("canPopOut", canPopOut);
}

// The fraction applies to the distance still left: 0.25 towards a target 8 away moves 2, and a
// second call moves 1.5. It is not clamped, so a value above 1 overshoots.
void Collectable::DrawToTarget(const engine::Vector3& target, float fraction) {
    const engine::Vector3 from = OwnerTransform().Position();
    OwnerTransform().SetPosition(from + (target - from) * fraction);
}

}  // namespace Kestrune
