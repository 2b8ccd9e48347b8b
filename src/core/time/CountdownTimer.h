#pragma once

#include <string>

#include "platform/DateTime.h"

namespace Kestrune {

// An end time that answers what is left, on the game clock. Past its end it keeps answering: the
// components turn zero or negative and the text is "0m 0s".
class CountdownTimer {
public:
    explicit CountdownTimer(platform::DateTime endTime) : EndTime(endTime) {}

    std::string GetCountdownString(bool useLongFormat);
    std::string GetCountdownStringLong();
    std::string GetCountdownStringShort();

    int GetRemainingDays() const;
    int GetRemainingHours() const;
    int GetRemainingMinutes() const;
    int GetRemainingSeconds() const;
    // Strictly past the end.
    bool HasFinished() const;

    platform::DateTime EndTime;
    // The text produced last.
    std::string countdownString;
};

}  // namespace Kestrune
