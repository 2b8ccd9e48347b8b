/*
 * Links a wolf body to the main scene's UI: at begin it looks up the UI manager on the object
 * tagged "Scripts" and asks for a label, and on a tap it points the follow view at this body and
 * opens it. The quest flag is read at begin, so SetAsQuestHorse has to come before that to affect
 * the label.
 */
#include "wolves/bodies/HorseInteractable.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIView.h"
#include "ui/framework/ViewNames.h"
#include "ui/ports/IFollowTextDisplayer.h"
#include "ui/ports/IFollowView.h"

namespace Kestrune {

void HorseInteractable::SetAsQuestHorse(std::string name) {
    horseName = std::move(name);
    isQuestHorse = true;
}

void HorseInteractable::OnBegin() {
    engine::GameObject* scripts = Owner().OwnerEngine().FindWithTag("Scripts");
    if (!scripts) return;
    mainSceneUI = scripts->GetComponent<MainSceneUIManager>();
    MainSceneUIManager* ui = mainSceneUI.Get();
    followTextDisplayer = ui ? ui->FollowTextDisplayer() : nullptr;
    IFollowTextDisplayer* labels = followTextDisplayer.Get();
    if (!labels) return;
    if (!isQuestHorse)
        labels->SpawnNameLabelForWolf(Owner());
    else if (!horseName.empty())
        labels->SpawnFollowTextForGO(Owner(), horseName, false, std::nullopt, std::nullopt, 0);
}

void HorseInteractable::OnInteraction() {
    if (isQuestHorse) return;
    MainSceneUIManager* ui = mainSceneUI ? mainSceneUI.Get() : engine::Service<MainSceneUIManager>::Find();
    if (!ui) return;
    auto* follow = dynamic_cast<IFollowView*>(ui->GetView(ViewNames::Follow));
    if (!follow) return;
    // The wolf is handed over before the view changes, so the follow view has its target when it
    // opens; listeners hear of it last.
    follow->SetFollowedHorse(Owner());
    ui->ChangeView(ViewNames::Follow);
    StartedFollowingHorse.Raise(Owner());
}

}  // namespace Kestrune
