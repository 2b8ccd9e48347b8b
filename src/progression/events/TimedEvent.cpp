/*
 * Keeps an event's end time in the preferences so that it outlasts the running program. Creating
 * an event takes up the stored end or, if there is none or it can't be read, stores a new one
 * counted from now. The timer is built from that end.
 */
#include "progression/events/TimedEvent.h"

#include "core/time/SavedEndTime.h"
#include "core/time/TimeProvider.h"
#include "engine/Log.h"
#include "platform/DateTime.h"
#include "platform/PreferenceStores.h"

namespace Kestrune {

std::string TimedEvent::SavedKey(std::string_view uniqueKey) {
    return std::string(EXPIRY_KEY_PREFIX) + std::string(uniqueKey);
}

// The timer's initialiser reads uniqueKeySuffix_, and members are initialised in the order of
// their declaration, so the key must be declared first.
TimedEvent::TimedEvent(std::string uniqueKey, Span timeForEvent)
    : uniqueKeySuffix_(std::move(uniqueKey)), expiryTimer_(LoadOrCreate(uniqueKeySuffix_, timeForEvent)) {}

std::optional<TimedEvent> TimedEvent::Create(std::string_view uniqueKey, Span timeForEvent) {
    if (uniqueKey.empty()) {
        engine::Log::Error("TimedEvent: an expiry needs a key; nothing stored");
        return std::nullopt;
    }
    return TimedEvent(std::string(uniqueKey), timeForEvent);
}

std::optional<TimedEvent> TimedEvent::LoadTimedEvent(std::string_view uniqueKey, Span timeForEvent,
                                                     bool& hadStoredTime) {
    // Has to be asked before Create, which stores an end itself and would make the answer true for
    // a new event as well.
    hadStoredTime = !uniqueKey.empty() && PrefsHasStoredExpiryTime(uniqueKey);
    return Create(uniqueKey, timeForEvent);
}

bool TimedEvent::PrefsHasStoredExpiryTime(std::string_view uniqueKey) {
    return !platform::Prefs::Second().GetString(SavedKey(uniqueKey)).empty();
}

std::shared_ptr<CountdownTimer> TimedEvent::LoadOrCreate(const std::string& key, Span timeForEvent) {
    platform::SecondStore& store = platform::Prefs::Second();
    const std::string savedKey = SavedKey(key);
    const std::string text = store.GetString(savedKey);
    if (!text.empty()) {
        if (std::optional<platform::DateTime> end = platform::DateTime::Parse(text)) {
            const platform::DateTime held = SavedEndTime::HeldToLongest(savedKey, *end, timeForEvent);
            // An end altered by the limit is written back, so that the store and the timer agree.
            if (held != *end) store.SetString(savedKey, held.ToText());
            return std::make_shared<CountdownTimer>(held);
        }
        engine::Log::Warning("TimedEvent: \"" + savedKey + "\" holds \"" + text +
                             "\", which is not a date; a new end is stored");
    }
    const platform::DateTime end = TimeProvider::Now().AddMicroseconds(timeForEvent.count());
    store.SetString(savedKey, end.ToText());
    return std::make_shared<CountdownTimer>(end);
}

bool TimedEvent::EventIsOver() const {
    return TimeProvider::TimeHasPassed(expiryTimer_->EndTime);
}

void TimedEvent::StartAgain(Span timeForEvent) {
    // The old end must go first, or LoadOrCreate would find it and carry on with the finished
    // event.
    ClearSavedExpiryTime();
    expiryTimer_ = LoadOrCreate(uniqueKeySuffix_, timeForEvent);
}

// Only the stored end is removed; the current timer keeps its end, so EventIsOver answers as
// before.
void TimedEvent::ClearSavedExpiryTime() {
    platform::Prefs::Second().DeleteKey(SavedKey(uniqueKeySuffix_));
}

}  // namespace Kestrune
