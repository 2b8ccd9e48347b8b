/*
 * Writes a countdown's remaining time into a localized label on each frame. The countdown is
 * locked while its four parts are read; once it is gone, the label is no longer updated and keeps
 * its last text.
 */
#include "ui/widgets/CountdownTimerUI.h"

#include <string>

#include "core/time/CountdownTimer.h"
#include "engine/i18n/NamedParameter.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

void CountdownTimerUI::OnFrame() {
    const auto timer = countdownTimer.lock();
    if (!timer || !timerDisplay) return;
    const engine::i18n::NamedParameters parameters = {
        {"DAYS", std::to_string(timer->GetRemainingDays())},
        {"HOURS", std::to_string(timer->GetRemainingHours())},
        {"MINUTES", std::to_string(timer->GetRemainingMinutes())},
        {"SECONDS", std::to_string(timer->GetRemainingSeconds())},
    };
    timerDisplay->SetTextFromTerm(parameters, preTextTerm);
}

}  // namespace Kestrune
