#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/CountdownTimer.h"

namespace Kestrune {

// One end date-time that survives restarts: the first use of a key fixes the end at the game clock's
// now plus a duration and saves it (second store, "ExpiryFor" + key); later uses read it back, held
// to at most now plus the duration (logged and saved so).
class TimedEvent {
public:
    using Span = std::chrono::microseconds;
    static constexpr std::string_view EXPIRY_KEY_PREFIX = "ExpiryFor";

    // None, logged and with nothing stored, for an empty key.
    static std::optional<TimedEvent> Create(std::string_view uniqueKey, Span timeForEvent);
    // hadStoredTime tells whether an end was stored before this call.
    static std::optional<TimedEvent> LoadTimedEvent(std::string_view uniqueKey, Span timeForEvent,
                                                    bool& hadStoredTime);
    static bool PrefsHasStoredExpiryTime(std::string_view uniqueKey);
    static std::string SavedKey(std::string_view uniqueKey);

    // Past the end on the game clock.
    bool EventIsOver() const;
    // A fresh end at now plus the duration, saved, whether or not the old one has passed.
    void StartAgain(Span timeForEvent);
    void ClearSavedExpiryTime();

    // Replaced by each start over; whoever shows it holds it weakly.
    const std::shared_ptr<CountdownTimer>& ExpiryTimer() const { return expiryTimer_; }
    const std::string& Key() const { return uniqueKeySuffix_; }

private:
    TimedEvent(std::string uniqueKey, Span timeForEvent);
    // The stored end, or now plus the duration, stored at once. A stored text that is not a date is
    // dropped (logged) and replaced.
    static std::shared_ptr<CountdownTimer> LoadOrCreate(const std::string& key, Span timeForEvent);

    std::string uniqueKeySuffix_;
    std::shared_ptr<CountdownTimer> expiryTimer_;
};

}  // namespace Kestrune
