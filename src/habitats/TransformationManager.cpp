/*
 * Drives a cinematic from set-up to its end, one step handing over to the next through delays and
 * fade callbacks. SetUpTransformation saves the subject's render queue and layer, lifts it and
 * fades in. OnBegin waits and calls DisplayFirstAction, which here goes straight to FadeOut and
 * can be overridden to show something first. FadeOut leads to FinishTransformationDisplay, which
 * restores the subject and destroys the object. The finished flag lets either that ending or
 * OnDestroy restore the subject, not both.
 */
#include "habitats/TransformationManager.h"

#include "core/util/ComponentExtensions.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Label.h"
#include "habitats/CutsceneLayers.h"
#include "habitats/IQuestNotice.h"
#include "habitats/TransformationUI.h"

namespace Kestrune {

void TransformationManager::SetStep(const std::string& step) {
    if (stepLabel) stepLabel->SetText(step);
}

void TransformationManager::SetUpTransformation(engine::GameObject* previousCameraObject,
                                                engine::GameObject* target, bool displayFinal) {
    CutsceneLayers::Register();
    previousCamera = previousCameraObject;
    displayFinalEffect = displayFinal;
    if (transformationCamera && previousCamera) {
        transformationCamera->transform.SetPosition(previousCamera->transform.Position());
        transformationCamera->transform.SetRotation(previousCamera->transform.Rotation());
    }
    targetObject = target;
    if (target) {
        // Both values are read before ActivateSceneObject overwrites them; RestoreTarget puts them
        // back.
        originalRenderingQueue = SceneObjectExtension::GetRenderQueue(*target);
        originalLayer = target->Layer();
        ActivateSceneObject(*target, RENDER_QUEUE_TARGET);
    }
    SetStep("fading in");
    if (transformationUI) {
        // The length must be set before the fade starts, since the fade reads it at that moment.
        transformationUI->fadeDuration = fadeDuration;
        engine::Ref<TransformationManager> self = this;
        transformationUI->StartFadeIn([self] {
            if (self) self->DeactivatePreviousCamera();
        });
    }
    // The previous camera stays on during the fade-in and is switched off by the fade's callback.
    if (previousCamera) previousCamera->SetActive(true);
}

void TransformationManager::OnBegin() {
    engine::Ref<TransformationManager> self = this;
    // With the default values the wait of 0.5 s outlasts the 0.3 s fade-in.
    ComponentExtensions::PerformActionAfterDelay(
        *this,
        [self] {
            if (self) self->DisplayFirstAction();
        },
        timeForFirstAction);
}

void TransformationManager::DisplayFirstAction() {
    FadeOut();
}

void TransformationManager::FadeOut() {
    // Switched back on first, so that the previous view is there as the background goes.
    if (previousCamera) previousCamera->SetActive(true);
    SetStep("fading out");
    engine::Ref<TransformationManager> self = this;
    // Without a UI there is no fade to wait for, so the scene ends at once.
    if (!transformationUI) {
        FinishTransformationDisplay();
        return;
    }
    transformationUI->StartFadeOut([self] {
        if (self) self->FinishTransformationDisplay();
    });
}

void TransformationManager::RestoreTarget() {
    if (!targetObject) return;
    SceneObjectExtension::ChangeRenderQueue(*targetObject, originalRenderingQueue, true);
    SceneObjectExtension::SetLayer(*targetObject, originalLayer, true);
}

void TransformationManager::FinishTransformationDisplay() {
    if (finished) return;
    // Set before the rest, so that a repeated call, or OnDestroy following the Destroy below,
    // returns early.
    finished = true;
    RestoreTarget();
    if (!finalTransformationEffectTemplate.empty() && displayFinalEffect) {
        if (engine::GameObject* effect = engine::Prefabs::Instantiate(finalTransformationEffectTemplate)) {
            if (finalTransformationEffectPosition)
                effect->transform.SetPosition(finalTransformationEffectPosition->transform.Position());
        }
    }
    SetStep("done");
    // Listeners hear of the end once the subject is back as it was and before the object is
    // destroyed.
    OnTransformationEnd.Raise();
    if (IQuestNotice* notice = engine::Service<IQuestNotice>::Find()) notice->ShowNotificationIfPending();
    engine::Destroy(&Owner());
}

void TransformationManager::OnDestroy() {
    // Left before its end: the subject and the camera go back as they were, nothing else runs.
    if (finished) return;
    finished = true;
    RestoreTarget();
    if (previousCamera) previousCamera->SetActive(true);
}

void TransformationManager::ActivateSceneObject(engine::GameObject& go, int renderQueue) {
    go.SetActive(true);
    SceneObjectExtension::ChangeRenderQueue(go, renderQueue, true);
    SceneObjectExtension::SetLayer(go, CutsceneLayers::SPECIAL_CAMERA, true);
}

void TransformationManager::DeactivatePreviousCamera() {
    if (previousCamera) previousCamera->SetActive(false);
    SetStep("showing the subject");
}

void TransformationManager::ChangeTargetObject(engine::GameObject* target) {
    targetObject = target;
}

}  // namespace Kestrune
