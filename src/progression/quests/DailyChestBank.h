#pragma once

#include <string_view>

#include "progression/quests/QuestChest.h"

namespace Kestrune {

// The saved state of the daily chest (second store).
class DailyChestBank {
public:
    DailyChestBank() = delete;

    static constexpr std::string_view DAILY_CHEST_AVAILABLE = "DailyChestAvailable";
    static constexpr std::string_view DAILY_CHEST_OPENED = "DailyChestOpened";
    static constexpr std::string_view DAILY_CHEST_TYPE = "DailyChestType";

    // A waiting chest stays; otherwise a new daily chest, its state written.
    static QuestChest CreateDailyChest(int claimed, int total);
    // The saved kind (DAILY_NORMAL when absent or not a chest kind), opened as saved.
    static QuestChest LoadDailyChest(int claimed, int total);
    static bool ChestAvailable();
    static void SetChestAvailable();
    static void SetChestOpened(QuestChest& chest);
};

}  // namespace Kestrune
