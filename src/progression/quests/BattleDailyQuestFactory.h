#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Kestrune {

class BattleDailyQuest;
class DailyQuestDef;

// The daily battle quests: a number of world wins against one animal, saved under
// "DailyBattleQuest" + index + "AnimalToBattle" (second store).
class BattleDailyQuestFactory {
public:
    BattleDailyQuestFactory() = delete;

    static constexpr std::string_view BATTLE_QUEST_PREFIX = "DailyBattleQuest";
    static constexpr std::string_view ANIMAL_SUFFIX = "AnimalToBattle";
    static constexpr float DIVISOR = 6.0f;
    static constexpr int DATA_MISSING = -1;

    static std::string AnimalKey(int index);
    // a = feeds / 6 rounded up; the wins are drawn from a to 2a - 1.
    static std::unique_ptr<BattleDailyQuest> CreateBattleQuest(int index, const DailyQuestDef& def,
                                                               int feedCost);
    // A missing or unknown saved animal reads as Bull (logged), so the slot keeps a quest.
    static std::unique_ptr<BattleDailyQuest> LoadBattleQuest(int index, int reqQuantity, int progress);
    static void SaveBattleQuest(const BattleDailyQuest& quest);
    static void ClearBattleQuest(int index);
};

}  // namespace Kestrune
