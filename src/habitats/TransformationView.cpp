/*
 * Holds what SetUp is given until Show, which instantiates the template and passes the values to
 * the manager on its root. Hide ends that cinematic if it is still running. SetUp therefore has to
 * come before Show.
 */
#include "habitats/TransformationView.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "habitats/TransformationManager.h"
#include "ui/framework/MainSceneUIManager.h"

namespace Kestrune {

void TransformationView::SetUp(engine::GameObject* subject, ViewNames returnTo, engine::GameObject* camera,
                               bool displayFinal) {
    transformationObject = subject;
    returnView = returnTo;
    returnCamera = camera;
    displayFinalEffect = displayFinal;
}

void TransformationView::Show() {
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find()) {
        manager->ShowUIOverlayAndText(false);
        manager->DisableNavigation();
    }
    engine::GameObject* copy = engine::Prefabs::Instantiate(transformationTemplate);
    TransformationManager* running = copy ? copy->GetComponent<TransformationManager>() : nullptr;
    if (!running) {
        engine::Log::Error("TransformationView: template \"" + transformationTemplate +
                           "\" runs no cinematic");
        // A copy without a manager has nothing here to end it later, so it is removed at once; the
        // screen still opens.
        if (copy) engine::Destroy(copy);
    } else {
        transformationManager = running;
        // The label goes in before SetUpTransformation, which writes the first step to it.
        running->stepLabel = stepLabel;
        running->SetUpTransformation(returnCamera.Get(), transformationObject.Get(), displayFinalEffect);
    }
    UIView::Show();
}

void TransformationView::Hide(const Parents& parentsToIgnore, const Objects& objectsToHideToIgnore,
                              const Objects& objectsToShowToIgnore) {
    // A finished cinematic has already asked for its own destruction; destroying a running one
    // makes its OnDestroy restore the subject.
    if (TransformationManager* running = transformationManager.Get(); running && !running->Finished())
        engine::Destroy(&running->Owner());
    transformationManager = nullptr;
    UIView::Hide(parentsToIgnore, objectsToHideToIgnore, objectsToShowToIgnore);
}

}  // namespace Kestrune
