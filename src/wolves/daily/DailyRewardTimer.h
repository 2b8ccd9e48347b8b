#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "platform/DateTime.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace Kestrune {

class DailyRewardDialog;
class TutorialEvent;

// The time of the next free drop (saved, and read back at every start so a restart gives nothing
// early, held to at most a drop's wait ahead), the count-down to it and the claim control that opens the
// dialog once it is due. A drop is due at the first start and whenever the saved time has passed; the dialog
// then shows by itself once the player's stage is "Game".
class DailyRewardTimer : public engine::Component {
public:
    static constexpr std::string_view DROP_TIME_KEY = "DailyRewardTime";
    static constexpr double FIRST_DROP_WAIT_MINUTES = 2;
    static constexpr double CHECK_INTERVAL_SECONDS = 0.5;
    static constexpr std::string_view STAGE_KEY = "Mode";
    static constexpr std::string_view GAME_STAGE = "Game";

    engine::Ref<DailyRewardDialog> dailyRewardUI;
    engine::Ref<engine::ui::Label> countdownLabel;
    engine::Ref<engine::ui::Button> claimButton;

    void ShowClaimDialog();
    // The count-down label shows exactly when the claim button does not.
    void ShowClaimButton(bool show);
    // The next drop a currency-drop wait from now, saved.
    void SetNewDropTime();
    // The first drop shortly after a tutorial event, saved.
    void SetFirstDropTime(const TutorialEvent& tutorialEvent);
    void UpdateCountdown();
    // "4h 59m 12s", "12m 5s"; "0m 0s" when the time has come.
    static std::string CountdownText(std::int64_t microsecondsLeft);

    bool DropAvailable() const;
    bool NextDropTimeSet() const { return nextDropTimeSet; }
    const platform::DateTime& NextDropTime() const { return nextDropTime; }
    bool ClaimButtonShowing() const { return claimButtonShowing; }

    void OnBegin() override;
    void OnEnable() override;

private:
    engine::Routine CheckIfDropAvailable();
    void SetDropTime(const platform::DateTime& time);
    void RestartCheck();

    platform::DateTime nextDropTime;
    bool nextDropTimeSet = false;
    bool claimButtonShowing = false;
    bool begun_ = false;
    engine::RoutineHandle check_;
};

}  // namespace Kestrune
