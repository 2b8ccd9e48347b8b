/*
 * Times the free currency drop and switches between a countdown and a claim button. OnBegin
 * restores the saved drop time, and a routine then refreshes the countdown and shows the button
 * once the time has passed. Setting a new drop time saves it, hides the button and restarts the
 * routine. The saved time is absolute, so waiting continues while the game is closed.
 */
#include "wolves/daily/DailyRewardTimer.h"

#include "core/time/PreferencesUtility.h"
#include "core/time/SavedEndTime.h"
#include "core/time/TimeProvider.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/PreferenceStores.h"
#include "wolves/daily/DailyRewardDialog.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

void DailyRewardTimer::OnBegin() {
    // Lets OnEnable restart the check from now on; before this point no drop time has been loaded.
    begun_ = true;
    // A text that is not a date is logged by the read and counts as absent: the drop is due.
    const auto saved = PreferencesUtility::GetDateTime(DROP_TIME_KEY);
    // With nothing saved the drop is due at once.
    nextDropTime = saved ? *saved : TimeProvider::Now();
    nextDropTimeSet = true;
    const platform::DateTime held = SavedEndTime::HeldToLongestHours(
        DROP_TIME_KEY, nextDropTime, DifficultyCurves::CURRENCY_DROP_WAIT_HOURS);
    // An adjusted time is written back, so the next start reads the held value and not the old
    // one.
    if (held != nextDropTime) {
        nextDropTime = held;
        platform::Prefs::Second().SetString(DROP_TIME_KEY, nextDropTime.ToText());
    }
    if (DropAvailable()) {
        // The button appears even when the stage check below keeps the dialog closed, so the drop
        // can still be claimed later.
        ShowClaimButton(true);
        // Never over the intro, the first-run wizard or the main tutorial: the claim button waits.
        if (platform::Prefs::Plain().GetString(STAGE_KEY) == GAME_STAGE) ShowClaimDialog();
    } else {
        ShowClaimButton(false);
    }
    RestartCheck();
}

void DailyRewardTimer::OnEnable() {
    // A deactivation stops the check; it goes on when the object is back.
    if (begun_ && !claimButtonShowing) RestartCheck();
}

void DailyRewardTimer::ShowClaimDialog() {
    if (DailyRewardDialog* dialog = dailyRewardUI.Get()) dialog->Show();
}

void DailyRewardTimer::ShowClaimButton(bool show) {
    // The label and the button are opposites: one is active exactly when the other is not, as far
    // as both are set.
    if (engine::ui::Label* label = countdownLabel.Get()) label->Owner().SetActive(!show);
    if (engine::ui::Button* button = claimButton.Get()) button->Owner().SetActive(show);
    claimButtonShowing = show;
}

void DailyRewardTimer::SetDropTime(const platform::DateTime& time) {
    nextDropTime = time;
    nextDropTimeSet = true;
    // A plain set: each new drop time replaces the one before.
    platform::Prefs::Second().SetString(DROP_TIME_KEY, nextDropTime.ToText());
    // Hidden before the restart, because the routine shows the button only while
    // claimButtonShowing is false.
    ShowClaimButton(false);
    RestartCheck();
}

void DailyRewardTimer::SetNewDropTime() {
    SetDropTime(TimeProvider::Now().AddHours(DifficultyCurves::CURRENCY_DROP_WAIT_HOURS));
}

// Only the arrival of the tutorial event matters; its contents are not used.
void DailyRewardTimer::SetFirstDropTime(const TutorialEvent&) {
    SetDropTime(TimeProvider::Now().AddMinutes(FIRST_DROP_WAIT_MINUTES));
}

bool DailyRewardTimer::DropAvailable() const {
    // Without a drop time nothing is due, so the default value of nextDropTime is never taken for
    // a past date.
    return nextDropTimeSet && !TimeProvider::TimeIsInFuture(nextDropTime);
}

void DailyRewardTimer::RestartCheck() {
    // Stopping the old routine first keeps a single check running, however often the drop time is
    // set. On an inactive object none is started, and OnEnable does it later.
    check_.Stop();
    if (Owner().ActiveInHierarchy()) check_ = StartRoutine(CheckIfDropAvailable());
}

engine::Routine DailyRewardTimer::CheckIfDropAvailable() {
    // The text is refreshed before each wait, so a new countdown appears without a delay. The
    // button can therefore lag the due time by up to about one interval. After showing it the
    // routine ends, and SetDropTime starts the next one.
    for (;;) {
        UpdateCountdown();
        co_await engine::WaitSeconds(CHECK_INTERVAL_SECONDS);
        if (DropAvailable() && !claimButtonShowing) {
            ShowClaimButton(true);
            co_return;
        }
    }
}

void DailyRewardTimer::UpdateCountdown() {
    engine::ui::Label* label = countdownLabel.Get();
    if (!label || !nextDropTimeSet) return;
    // The difference is counted in microseconds, the unit CountdownText expects.
    label->SetText(CountdownText((nextDropTime - TimeProvider::Now()).count()));
}

std::string DailyRewardTimer::CountdownText(std::int64_t microsecondsLeft) {
    if (microsecondsLeft <= 0) return "0m 0s";
    // Parts of a second are cut off: 3725900000 microseconds become 3725 seconds, shown as 1h 2m
    // 5s. Below one hour the hours part is left out, so 59 seconds read 0m 59s.
    const std::int64_t seconds = microsecondsLeft / platform::DateTime::MICROS_PER_SECOND;
    const std::int64_t hours = seconds / 3600;
    std::string text = hours >= 1 ? std::to_string(hours) + "h " : std::string();
    return text + std::to_string(seconds % 3600 / 60) + "m " + std::to_string(seconds % 60) + "s";
}

}  // namespace Kestrune
