/*
 * Adds the ability and the return view to the cinematic its base class starts, and passes that
 * cinematic's end on as its own event.
 */
#include "habitats/SkillTransformationView.h"

#include "habitats/SkillTransformationManager.h"
#include "ui/framework/MainSceneUIManager.h"

namespace Kestrune {

void SkillTransformationView::Show() {
    TransformationView::Show();
    auto* manager = dynamic_cast<SkillTransformationManager*>(transformationManager.Get());
    if (!manager) return;
    // The base Show has set the target by now, which SetUpSkillTransformation needs to find the
    // animator.
    if (abilityToDisplay) manager->SetUpSkillTransformation(*abilityToDisplay);
    manager->SetReturnView(returnView);
    endConnection = manager->OnTransformationEnd.Subscribe([this] { RaiseTransformationEnd(); });
}

void SkillTransformationView::ShowUIParents() {
    MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find();
    if (manager && manager->PreviousViewName() == ViewNames::Habitat) UIView::ShowUIParents();
}

}  // namespace Kestrune
