/*
 * Works out the time left by subtracting the game clock's current time from EndTime at each call,
 * so nothing has to tick in between. The text getters also keep their result in countdownString,
 * which is why they are not const.
 */
#include "core/time/CountdownTimer.h"

#include "core/time/CountdownText.h"
#include "core/time/TimeProvider.h"

namespace Kestrune {

std::string CountdownTimer::GetCountdownString(bool useLongFormat) {
    return useLongFormat ? GetCountdownStringLong() : GetCountdownStringShort();
}

std::string CountdownTimer::GetCountdownStringLong() {
    countdownString = CountdownText::Long(EndTime - TimeProvider::Now());
    return countdownString;
}

std::string CountdownTimer::GetCountdownStringShort() {
    countdownString = CountdownText::Short(EndTime - TimeProvider::Now());
    return countdownString;
}

// Each component getter reads the clock anew, so two calls in a row may answer for different
// moments.
int CountdownTimer::GetRemainingDays() const {
    return CountdownText::Days(EndTime - TimeProvider::Now());
}
int CountdownTimer::GetRemainingHours() const {
    return CountdownText::Hours(EndTime - TimeProvider::Now());
}
int CountdownTimer::GetRemainingMinutes() const {
    return CountdownText::Minutes(EndTime - TimeProvider::Now());
}
int CountdownTimer::GetRemainingSeconds() const {
    return CountdownText::Seconds(EndTime - TimeProvider::Now());
}
bool CountdownTimer::HasFinished() const {
    return TimeProvider::TimeHasPassed(EndTime);
}

}  // namespace Kestrune
