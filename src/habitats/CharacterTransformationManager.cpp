/*
 * Plays the cub-to-adult scene as a chain of delayed steps: DisplayFirstAction shows the aura,
 * TransformWolf swaps the body, and FadeOut follows. The habitat to rebuild comes from
 * SetUpCharacterTransformation; without it the particles and delays still run, but no body is
 * replaced. Each delayed step holds a Ref to the manager and tests it before use.
 */
#include "habitats/CharacterTransformationManager.h"

#include "core/util/ComponentExtensions.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/GameObject.h"
#include "habitats/Habitat.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/ViewNames.h"

namespace Kestrune {

void CharacterTransformationManager::SetUpTransformation(engine::GameObject* previousCameraObject,
                                                         engine::GameObject* target, bool) {
    // The caller's last argument is ignored: the base gets true whatever was asked for.
    TransformationManager::SetUpTransformation(previousCameraObject, target, true);
}

void CharacterTransformationManager::SetUpCharacterTransformation(const WolfHabitatInfo& wolfHabitatInfo) {
    currentWolfHabitatInfo = wolfHabitatInfo;
}

void CharacterTransformationManager::DisplayFirstAction() {
    if (wolfAuraParticle) {
        wolfAuraParticle->SetActive(true);
        SceneObjectExtension::ChangeRenderQueue(*wolfAuraParticle, RENDER_QUEUE_BACK, true);
    }
    SetStep("aura round the cub");
    engine::Ref<CharacterTransformationManager> self = this;
    ComponentExtensions::PerformActionAfterDelay(
        *this,
        [self] {
            if (self) self->TransformWolf();
        },
        timeToTransform);
}

void CharacterTransformationManager::TransformWolf() {
    if (wolfAuraParticle) wolfAuraParticle->SetActive(false);
    if (transformationParticle) ActivateSceneObject(*transformationParticle, RENDER_QUEUE_FRONT);
    SetStep("turning into an adult");
    Habitat* habitat = currentWolfHabitatInfo ? currentWolfHabitatInfo->habitat.Get() : nullptr;
    if (habitat) {
        // The cub's body goes back as it was before the habitat replaces it.
        RestoreTarget();
        // WolfBody is read only after this call, so the new target is the body the respawn left
        // there.
        habitat->RespawnWolf();
        ChangeTargetObject(habitat->WolfBody.Get());
        if (targetObject) ActivateSceneObject(*targetObject, RENDER_QUEUE_TARGET);
    }
    // With the default times the fade starts 1.0 s after the swap, 2.5 s after the aura appeared.
    engine::Ref<CharacterTransformationManager> self = this;
    ComponentExtensions::PerformActionAfterDelay(
        *this,
        [self] {
            if (self) self->FadeOut();
        },
        timeToEndAfterTransform);
}

void CharacterTransformationManager::FinishTransformationDisplay() {
    // Once finished is set, neither the view change nor the base's ending runs again.
    if (finished) return;
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
        manager->ChangeView(ViewNames::Habitat);
    TransformationManager::FinishTransformationDisplay();
}

}  // namespace Kestrune
