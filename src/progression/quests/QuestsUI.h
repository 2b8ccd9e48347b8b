#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "progression/quests/QuestType.h"
#include "ui/framework/PopupWindow.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace engine

namespace Kestrune {

class CountdownTimer;
class CountdownTimerUI;
class FadingReward;
class ProgressQuestController;
class QuestChest;
class QuestChestSlider;
class QuestNotifier;
class TabUI;

// The quest log: the progress and daily quests in two tabs, each with its chest (bar, open and contents
// buttons), the day's countdown and a floating reward for each paid claim.
class QuestsUI : public PopupWindow {
public:
    static constexpr float RESHOW_QUEST_UI_DELAY = 0.5f;

    engine::Ref<engine::GameObject> questsGrid;
    engine::Ref<engine::GameObject> dailyQuestsGrid;
    engine::Ref<TabUI> questTabs;
    // The prefab of the floating reward; it is made beside the log, where the prefab places it.
    std::string fadingRewardTemplate = "QuestReward";
    engine::Ref<QuestChestSlider> progressChestSlider;
    engine::Ref<QuestChestSlider> dailyChestSlider;
    engine::Ref<CountdownTimerUI> dailyCountdownTimer;
    engine::Ref<engine::GameObject> newWolfLabelParent;
    engine::Ref<engine::GameObject> buyLevelUpButton;
    engine::Ref<engine::ui::Label> buyLevelUpCostLabel;

    engine::Event<QuestsUI> OpenProgressChestEvent;
    engine::Event<QuestsUI> OpenDailyChestEvent;
    engine::Event<QuestsUI> QuestLogShown;

    void OnBegin() override;
    void ShowChildren() override;

    void UpdateChestProgressBar(const QuestChest& chest, bool dailyChest);
    // The floating reward made for the claim; none without a parent or template.
    FadingReward* ShowQuestReward(int questID, int xpReward);
    void ShowDailyQuestCountdown(const std::shared_ptr<CountdownTimer>& countdown);
    void HideDailyQuestCountdown();

    void OpenProgressChest() { OpenProgressChestEvent.Raise(); }
    void OpenDailyChest() { OpenDailyChestEvent.Raise(); }
    void ViewProgressChestContents();
    void ViewDailyChestContents();
    void BuyLevelUp();

    // The tutorial locks, on the progress grid.
    engine::ui::Button* GetProgressQuestButton(QuestType type) const;
    void ToggleQuestButtons(bool on);
    void ToggleQuestTypeButton(QuestType type, bool on);

private:
    ProgressQuestController* Controller();
    QuestNotifier* Notifier();
    void ViewChestContents(const QuestChestSlider* slider);

    engine::Ref<ProgressQuestController> questController;
    engine::Ref<QuestNotifier> questNotifier;
};

}  // namespace Kestrune
