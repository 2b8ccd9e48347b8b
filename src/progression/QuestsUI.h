#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/Object.h"
#include "progression/QuestType.h"
#include "ui/PopupWindow.h"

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
class ProgressQuestController;
class QuestChest;
class QuestChestSlider;
class QuestNotifier;

// The quest log: the progress and daily quests in two grids, both chests with their bars and open
// buttons, the day's countdown and the experience of the last claim.
class QuestsUI : public PopupWindow {
public:
    static constexpr float RESHOW_QUEST_UI_DELAY = 0.5f;

    engine::Ref<engine::GameObject> questsGrid;
    engine::Ref<engine::GameObject> dailyQuestsGrid;
    engine::Ref<QuestChestSlider> progressChestSlider;
    engine::Ref<QuestChestSlider> dailyChestSlider;
    engine::Ref<CountdownTimerUI> dailyCountdownTimer;
    engine::Ref<engine::GameObject> newWolfLabelParent;
    engine::Ref<engine::GameObject> buyLevelUpButton;
    engine::Ref<engine::ui::Label> buyLevelUpCostLabel;
    // The experience of the last claim, shown where the floating reward rises.
    engine::Ref<engine::ui::Label> questRewardLabel;

    engine::Event<> OpenProgressChestEvent;
    engine::Event<> OpenDailyChestEvent;
    engine::Event<> QuestLogShown;

    void OnBegin() override;
    void ShowChildren() override;

    void UpdateChestProgressBar(const QuestChest& chest, bool dailyChest);
    void ShowQuestReward(int questID, int xpReward);
    void ShowDailyQuestCountdown(const std::shared_ptr<CountdownTimer>& countdown);
    void HideDailyQuestCountdown();

    void OpenProgressChest() { OpenProgressChestEvent.Raise(); }
    void OpenDailyChest() { OpenDailyChestEvent.Raise(); }
    void BuyLevelUp();

    // The tutorial locks, on the progress grid.
    engine::ui::Button* GetProgressQuestButton(QuestType type) const;
    void ToggleQuestButtons(bool on);
    void ToggleQuestTypeButton(QuestType type, bool on);

private:
    ProgressQuestController* Controller();
    QuestNotifier* Notifier();

    engine::Ref<ProgressQuestController> questController;
    engine::Ref<QuestNotifier> questNotifier;
};

}  // namespace Kestrune
