#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "wolves/currencies/IEnergyNotificationTexts.h"

// The texts of the three kinds of local notification: fixed lists of (title, body) in plain English,
// one pair drawn at random each time one is scheduled, and the fixed id of each kind.
class PushNotificationTextGenerator {
public:
    PushNotificationTextGenerator() = delete;

    using TextPair = std::pair<std::string_view, std::string_view>;  // title, body

    static constexpr int REPEATING_NOTIFICATION_ID = 0;
    static constexpr int NEXT_DAY_NOTIFICATION_ID = 1;
    static constexpr int ENERGY_FULL_NOTIFICATION_ID = 2;

    static constexpr std::array<TextPair, 4> RepeatingNotifications = {{
        {"Obsidian Needs You...", "Don't let him down!"},
        {"Midnight is Lonely...", "Come Back and Hunt Together!"},
        {"Boomer is Leading the Pack!", "Come Back and Restore Order!"},
        {"Silverglade Needs You!", "Lead your Pack to Victory!"},
    }};
    static constexpr std::array<TextPair, 5> NextDayNotifications = {{
        {"New Daily Quests!", "See what Silverglade needs today!"},
        {"New Daily Quests!", "Which Wolf will you get today?"},
        {"New Daily Quests!", "Earn food for Midnight!"},
        {"New Daily Quests!", "Help Obsidian run the Pack..."},
        {"New Daily Quests!", "The Cubs need your protection!"},
    }};
    static constexpr std::array<TextPair, 4> EnergyFullNotifications = {{
        {"Your Energy is Refilled!", "Lead Silverglade's next hunt!"},
        {"Your Energy is Refilled!", "Your Pack is Ready to Battle again!"},
        {"Your Energy is Refilled!", "You are Ready to Protect the Cubs!"},
        {"Your Energy is Refilled!", "Fight alongside Midnight and Obsidian"},
    }};

    static TextPair GetRepeatingNotificationPair();
    static TextPair GetNextDayNotificationPair();
    static TextPair GetEnergyFullNotificationPair();
};

// The energy store's way to the energy-full texts (it sits below this layer).
class EnergyNotificationTexts final : public Kestrune::IEnergyNotificationTexts {
public:
    std::pair<std::string, std::string> GetEnergyFullNotificationPair() override;
};
