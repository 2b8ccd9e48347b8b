#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/Random.h"

namespace Kestrune {

// Stand-in for the notification texts of the services subsystem: one fixed placeholder pair per list until
// the real lists land.
class PushNotificationTextGenerator {
public:
    PushNotificationTextGenerator() = delete;

    using TextPair = std::pair<std::string_view, std::string_view>;  // title and text terms

    static constexpr int REPEATING_NOTIFICATION_ID = 0;
    static constexpr int NEXT_DAY_NOTIFICATION_ID = 1;
    static constexpr int ENERGY_FULL_NOTIFICATION_ID = 2;

    static constexpr std::array<TextPair, 1> NextDayNotifications = {{
        {"Notification_NextDayTitle", "Notification_NextDayText"},
    }};
    static constexpr std::array<TextPair, 1> RepeatingNotifications = {{
        {"Notification_RepeatingTitle", "Notification_RepeatingText"},
    }};

    static TextPair GetNextDayNotificationPair() { return Pick(NextDayNotifications); }
    static TextPair GetRepeatingNotificationPair() { return Pick(RepeatingNotifications); }

private:
    template <std::size_t N>
    static TextPair Pick(const std::array<TextPair, N>& list) {
        return list[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(N)))];
    }
};

}  // namespace Kestrune
