#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/GemSpendEventArgs.h"
#include "core/util/IntIdEventArgs.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/framework/PopupWindow.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Grid;
class Label;
class Sprite;
}  // namespace engine::ui

namespace Kestrune {

class CountdownTimerUI;
class DynamicLocalizedUILabel;
class TimedEventModel;

// The limited-time event popup. It makes and owns the chain's model before the main scene's first
// frame, so the chain runs whether or not the popup is ever opened. It shows one of three panels (the
// running or coming event, the event locked to a level, the finished chain) with the event's tasks,
// its prizes along a progress bar, the countdown and the gem finish; it lights the event button's
// alert badges when something new happens, and notices the end of a running event while it lasts.
class TimedEventUI : public PopupWindow {
public:
    static constexpr int REWARD_PANEL_Y_POS = -80;
    static constexpr std::string_view ALERT_ACTIVE_KEY = "EventAlert";
    static constexpr double EXPIRY_CHECK_SECONDS = 0.5;

    TimedEventUI();
    ~TimedEventUI() override;

    std::unique_ptr<TimedEventModel> timedEventModel;
    engine::Ref<engine::GameObject> activeEventsUI;
    engine::Ref<engine::GameObject> lockedEventsUI;
    engine::Ref<engine::GameObject> completedEventsUI;
    std::vector<engine::Ref<engine::GameObject>> alertIcons;
    // Whatever animates the event button while an alert stands (switched with `enabled`).
    engine::Ref<engine::Component> eventButtonAnimator;
    engine::Ref<engine::GameObject> rewardPanelParent;
    std::string eventRewardPanel;  // prefab name of a prize panel
    engine::Ref<engine::ui::Grid> taskPanelParent;
    std::string eventTaskPanel;  // prefab name of a task panel
    engine::Ref<engine::GameObject> wolfRewardParent;
    engine::Ref<engine::GameObject> wolfSpawnPos;
    engine::Ref<DynamicLocalizedUILabel> wolfNameLabel;
    engine::Ref<CountdownTimerUI> eventTimerUI;
    engine::Ref<engine::ui::Label> lockedEventLevelRequirement;
    engine::Ref<engine::ui::Sprite> progressBarSprite;
    engine::Ref<engine::ui::Sprite> newProgressSprite;
    engine::Ref<engine::ui::Label> progressBarLabel;
    float currentProgress = 0;
    float displayedProgress = 0;
    int progressBarWidth = 548;
    // Share of the remaining gap closed per frame while the bar fills.
    float progressBarSpeed = 0.1f;
    bool updatingProgress = false;
    engine::Ref<engine::ui::Button> gemButton;
    engine::Ref<engine::ui::Label> gemButtonLabel;
    std::string wolfUnlockedPopupTemplate;
    bool checkingForEventExpiry = false;

    engine::Event<TimedEventUI, TimedEventUI&, const GemSpendEventArgs&> TimedEventBought;

    void OnCreate() override;
    void OnBegin() override;
    void ShowChildren() override;
    void HideChildren() override;

    void HideUI();
    void UseGemsToFinishEvent();

    void UpdateEventProgress();
    void ShowCorrectScreen();
    void ShowAlert();
    void ShowWolfUnlockedPopup(const IntIdEventArgs& args);
    void RaiseTimedEventBought(const GemSpendEventArgs& args);
    void SetProgress(float progress);

private:
    void BuildModel();
    // Brings in the panel the state calls for.
    void ShowCorrectPanel();
    void ShowEventInfo();
    void SpawnTaskInfo();
    void SpawnRewards();
    void SetTimerToUI();
    void MarkRewardPanels();
    engine::Routine CheckIfEventExpired();
    engine::Routine HideAlert();
    engine::Routine UpdateProgressOverTime();
    engine::GameObject* PanelsParent() const;

    std::vector<engine::Connection> modelConnections_;
    engine::RoutineHandle expiryRoutine_;
    engine::RoutineHandle fillRoutine_;
    engine::RoutineHandle hideAlertRoutine_;
};

}  // namespace Kestrune
