/*
 * Runs the quest log window: its chest bars, daily countdown, level-up purchase and the locks on
 * its quest buttons. Each opening asks the progress controller afresh whether a level-up is on
 * offer, then raises QuestLogShown. Opening a chest leaves as an event, while viewing its contents
 * goes straight to the scene's spawner. The controller and the notifier are looked up on first
 * need and kept.
 */
#include "progression/quests/QuestsUI.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Service.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/chests/ChestContentSpawner.h"
#include "progression/quests/ProgressQuestController.h"
#include "progression/quests/QuestChest.h"
#include "progression/quests/QuestChestSlider.h"
#include "progression/quests/QuestNotifier.h"
#include "progression/quests/QuestPanel.h"
#include "progression/rewards/FadingReward.h"
#include "ui/framework/TabUI.h"
#include "ui/framework/UIFramework.h"
#include "ui/widgets/ButtonChecks.h"
#include "ui/widgets/CountdownTimerUI.h"

namespace Kestrune {

ProgressQuestController* QuestsUI::Controller() {
    if (!questController) questController = engine::Service<ProgressQuestController>::Find();
    return questController.Get();
}

QuestNotifier* QuestsUI::Notifier() {
    if (!questNotifier) questNotifier = engine::Service<QuestNotifier>::Find();
    return questNotifier.Get();
}

void QuestsUI::OnBegin() {
    PopupWindow::OnBegin();
    if (buyLevelUpButton) buyLevelUpButton->SetActive(false);
}

void QuestsUI::ShowChildren() {
    PopupWindow::ShowChildren();
    if (TabUI* tabs = questTabs.Get()) tabs->Show(true);
    int cost = 0;
    ProgressQuestController* controller = Controller();
    // ShowBuyLevelUpButton also fills in the cost, which is read just when the offer stands.
    const bool offer = controller && controller->ShowBuyLevelUpButton(cost);
    if (engine::GameObject* button = buyLevelUpButton.Get()) {
        button->SetActive(offer);
        if (offer && buyLevelUpCostLabel) buyLevelUpCostLabel->SetText(std::to_string(cost));
    }
    QuestLogShown.Raise();
}

void QuestsUI::UpdateChestProgressBar(const QuestChest& chest, bool dailyChest) {
    if (dailyChest) {
        if (dailyChestSlider) dailyChestSlider->UpdateDisplay(chest);
        return;
    }
    if (progressChestSlider) progressChestSlider->UpdateDisplay(chest);
    if (newWolfLabelParent) {
        // With 5 quests to unlock, the label shows at progress 3, hides at 5 while the chest waits
        // unopened, and shows again once it is opened. A chest that needs 0 quests keeps it
        // hidden.
        newWolfLabelParent->SetActive(chest.QuestsToUnlock > 0 &&
                                      (chest.Opened || chest.Progress < chest.QuestsToUnlock));
    }
}

FadingReward* QuestsUI::ShowQuestReward(int, int xpReward) {
    // The reward is made under the log's parent, so it is a sibling of the log and not one of its
    // children.
    engine::Transform* parent = Owner().transform.Parent();
    if (!parent) return nullptr;
    // The prefab puts the label where its template stands beside the log.
    engine::GameObject* made = engine::Prefabs::Instantiate(fadingRewardTemplate, &parent->Owner());
    FadingReward* reward = made ? made->GetComponent<FadingReward>() : nullptr;
    if (!reward) {
        if (made) {
            engine::Log::Error("Quest log: the reward template '" + fadingRewardTemplate +
                               "' has no FadingReward");
            // An object without the component would have no FadingReward to remove it, so it is
            // destroyed here.
            engine::Destroy(made);
        }
        return nullptr;
    }
    reward->SetReward(xpReward);
    return reward;
}

void QuestsUI::ViewChestContents(const QuestChestSlider* slider) {
    if (!slider || !slider->Chest) return;
    ChestContentSpawner* spawner = engine::Service<ChestContentSpawner>::Find();
    if (!spawner) {
        engine::Log::Warning("Quest log: no chest contents viewer in the scene");
        return;
    }
    spawner->ShowContentsOfChest(slider->Chest->ChestType);
}

void QuestsUI::ViewProgressChestContents() {
    ViewChestContents(progressChestSlider.Get());
}

void QuestsUI::ViewDailyChestContents() {
    ViewChestContents(dailyChestSlider.Get());
}

void QuestsUI::ShowDailyQuestCountdown(const std::shared_ptr<CountdownTimer>& countdown) {
    CountdownTimerUI* timer = dailyCountdownTimer.Get();
    if (!timer) return;
    timer->SetCountdownTimer(countdown);
    auto* checks = timer->Owner().GetComponent<ButtonChecks>();
    if (checks) checks->disableButton = false;
    timer->Owner().SetActive(true);
    // The move-in is asked for just while the log is open; otherwise the timer is merely made
    // active.
    if (showing)
        if (UIFramework* framework = engine::Service<UIFramework>::Find()) framework->MoveIn(&timer->Owner());
}

void QuestsUI::HideDailyQuestCountdown() {
    CountdownTimerUI* timer = dailyCountdownTimer.Get();
    if (!timer) return;
    if (auto* checks = timer->Owner().GetComponent<ButtonChecks>()) checks->disableButton = true;
    timer->Owner().SetActive(false);
}

void QuestsUI::BuyLevelUp() {
    QuestNotifier* notifier = Notifier();
    // Quest notices are held off during the purchase and let through again at the end, whether it
    // succeeds or not; an early return in between would leave them disabled.
    if (notifier) notifier->SetDisableQuestNotification(true);
    ProgressQuestController* controller = Controller();
    // The level-up panel takes over once the bought level arrives.
    if (controller && controller->BuyLevelUp()) HideChildren();
    if (notifier) notifier->SetDisableQuestNotification(false);
}

namespace {
template <class F>
void ForEachPanel(engine::GameObject* grid, F&& f) {
    // Looks at direct children and passes over those without a QuestPanel. The walk cannot be
    // stopped early, so callers that want one panel keep their own flag.
    if (!grid) return;
    for (engine::Transform* child : grid->transform.Children())
        if (auto* panel = child->Owner().GetComponent<QuestPanel>()) f(*panel);
}
}  // namespace

engine::ui::Button* QuestsUI::GetProgressQuestButton(QuestType type) const {
    engine::ui::Button* found = nullptr;
    ForEachPanel(questsGrid.Get(), [&](QuestPanel& panel) {
        // A matching panel without a go button leaves found null, so a later panel of the same
        // kind can still supply one.
        if (!found && panel.QuestTypeNumber() == static_cast<int>(type)) found = panel.goButton.Get();
    });
    return found;
}

void QuestsUI::ToggleQuestButtons(bool on) {
    ForEachPanel(questsGrid.Get(), [on](QuestPanel& panel) {
        // Both are set, because SetProgress may swap go for claim while the lock is on; being
        // enabled is separate from being active.
        if (panel.goButton) panel.goButton->SetIsEnabled(on);
        if (panel.claimButton) panel.claimButton->SetIsEnabled(on);
    });
}

void QuestsUI::ToggleQuestTypeButton(QuestType type, bool on) {
    bool done = false;
    ForEachPanel(questsGrid.Get(), [&](QuestPanel& panel) {
        if (done || panel.QuestTypeNumber() != static_cast<int>(type)) return;
        // The first panel of the kind ends the search, even if it has neither button.
        done = true;
        if (panel.goButton) panel.goButton->SetIsEnabled(on);
        if (panel.claimButton) panel.claimButton->SetIsEnabled(on);
    });
}

}  // namespace Kestrune
