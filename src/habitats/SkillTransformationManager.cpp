/*
 * Plays a scene in which the subject performs an attack and the ability's effect follows.
 * DisplayFirstAction starts the attack and a timeout, and whichever comes first, the cast frame
 * event or the timeout, decides how the scene goes on. The event leads through
 * DisplayBattleParticles to a delayed FadeOut, the timeout straight to FadeOut.
 * FinishTransformationDisplay then changes the view. SetUpTransformation must come before
 * SetUpSkillTransformation, which looks for the animator on the target.
 */
#include "habitats/SkillTransformationManager.h"

#include <string>

#include "abilities/Ability.h"
#include "abilities/AbilityResource.h"
#include "core/util/ComponentExtensions.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Prefabs.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "ui/framework/MainSceneUIManager.h"

namespace Kestrune {

void SkillTransformationManager::SetUpSkillTransformation(Abilities ability) {
    abilityToDisplay = ability;
    anim = targetObject ? targetObject->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

void SkillTransformationManager::DisplayFirstAction() {
    if (!groundEffectParticleTemplate.empty() && targetObject) {
        if (engine::GameObject* ground = engine::Prefabs::Instantiate(groundEffectParticleTemplate)) {
            ground->transform.SetPosition(targetObject->transform.Position());
            ground->transform.SetRotation(targetObject->transform.Rotation());
            ActivateSceneObject(*ground, RENDER_QUEUE_FRONT);
            engine::Destroy(ground, 3.0);
        }
    }
    const Ability* ability = abilityToDisplay ? AbilityResource::GetAbility(*abilityToDisplay) : nullptr;
    SetStep("performing " + (ability ? ability->AttackTrigger() : std::string("its attack")));
    engine::Ref<SkillTransformationManager> self = this;
    // Without an animator or a known ability no attack starts, and the timeout below ends the
    // scene.
    if (anim && ability) {
        // The handler goes in before the trigger, so that an early cast frame isn't missed.
        anim->SetEventHandler(
            CAST_FRAME_EVENT,
            [self](const engine::AnimationClipEvent&) {
                if (self) self->DisplayBattleParticles();
            },
            this);
        anim->SetTrigger(ability->AttackTrigger());
    }
    castFrameTimeout = ComponentExtensions::PerformActionAfterDelay(
        *this,
        [self] {
            // Once the effect has begun the timeout must do nothing, or it could cut short the
            // time given by timeToFinishAfterAbilityDisplay.
            if (!self || self->reachedCastFrame) return;
            engine::Log::Warning(
                "SkillTransformationManager: the attack never reached its cast frame; the scene ends");
            // Dropping the handler keeps a late cast frame from playing the effect during the
            // fade-out.
            self->StopListening();
            self->FadeOut();
        },
        CAST_FRAME_TIMEOUT);
}

void SkillTransformationManager::DisplayBattleParticles() {
    // If the clip raises the event again, the effect and its fade-out timer aren't started a
    // second time.
    if (reachedCastFrame) return;
    reachedCastFrame = true;
    castFrameTimeout.Stop();
    StopListening();
    if (!abilityParticleTemplate.empty()) {
        battleParticleObject = engine::Prefabs::Instantiate(abilityParticleTemplate);
        if (battleParticleObject) ActivateSceneObject(*battleParticleObject, RENDER_QUEUE_FRONT);
    }
    SetStep("the ability's effect");
    engine::Ref<SkillTransformationManager> self = this;
    ComponentExtensions::PerformActionAfterDelay(
        *this,
        [self] {
            if (self) self->FadeOut();
        },
        timeToFinishAfterAbilityDisplay);
}

void SkillTransformationManager::StopListening() {
    if (anim) anim->RemoveEventHandler(CAST_FRAME_EVENT);
}

void SkillTransformationManager::FadeOut() {
    TransformationManager::FadeOut();
    if (backgroundParticles) backgroundParticles->SetActive(false);
}

void SkillTransformationManager::FinishTransformationDisplay() {
    // Checked here as well as in the base class, so that a call after the end doesn't change the
    // view again.
    if (finished) return;
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
        manager->ChangeView(returnView);
    if (battleParticleObject) engine::Destroy(battleParticleObject.Get());
    TransformationManager::FinishTransformationDisplay();
}

void SkillTransformationManager::OnDestroy() {
    StopListening();
    // An early exit skips FinishTransformationDisplay, so the effect is destroyed here too.
    if (battleParticleObject) engine::Destroy(battleParticleObject.Get());
    TransformationManager::OnDestroy();
}

void SkillTransformationManager::MoveCamera() {
    if (!transformationCamera) return;
    engine::Transform& camera = transformationCamera->transform;
    const engine::Vector3 destination = camera.Position() + camera.Right() * 2.0f;
    engine::tween::Tweens::Move(camera, destination, 0.5f);
    if (!targetObject) return;
    // The turn aims from the destination, not from where the camera is now: from (0, 0, 0) with
    // right (1, 0, 0) the destination is (2, 0, 0), and a subject at (0, 0, 5) gives the direction
    // (-2, 0, 5).
    const engine::Vector3 toSubject = targetObject->transform.Position() - destination;
    engine::tween::Tweens::Rotate(camera, engine::math::EulerAngles(engine::math::LookRotation(toSubject)),
                                  0.5f);
}

}  // namespace Kestrune
