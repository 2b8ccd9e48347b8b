/*
 * Switches the new-quests badge and saves each change, so the flag follows the last request even
 * when no badge is set. Level-ups call Show and the opened quest log calls Hide.
 */
#include "progression/quests/NewQuestsIcon.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/ArrayPrefs.h"
#include "progression/quests/IQuestHub.h"
#include "progression/quests/QuestsUI.h"
#include "wolves/levels/PlayerXpBank.h"

namespace Kestrune {

void NewQuestsIcon::OnBegin() {
    engine::Engine& engine = Owner().OwnerEngine();
    if (auto* log = engine.FindObjectOfType<QuestsUI>(true))
        connections_.push_back(log->QuestLogShown.Subscribe([this] { Hide(); }));
    if (IQuestHub* hub = IQuestHub::Find(engine); hub && hub->GetPlayerXpBank()) {
        connections_.push_back(hub->GetPlayerXpBank()->PlayerLevelChanged.Subscribe(
            [this](PlayerXpBank&, const IntIdEventArgs&) { Show(); }));
    }
    // With nothing saved yet the badge starts up. Either branch writes the flag back, so the
    // default is stored on the first run.
    if (platform::ArrayPrefs::GetBool(NEW_QUESTS_PREF, true))
        Show();
    else
        Hide();
}

void NewQuestsIcon::Show() {
    if (badge) badge->SetActive(true);
    platform::ArrayPrefs::SetBool(NEW_QUESTS_PREF, true);
}

void NewQuestsIcon::Hide() {
    if (badge) badge->SetActive(false);
    platform::ArrayPrefs::SetBool(NEW_QUESTS_PREF, false);
}

}  // namespace Kestrune
