#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Kestrune {

class BattleProgressQuest;
struct BattleQuestData;
class QuestDef;

// The progress battle quests: the team's keys (habitat id and index per wolf) and the enemy levels
// are saved as plain-store arrays under "ProgBattleQuest" + index + a suffix.
class BattleProgressQuestFactory {
public:
    BattleProgressQuestFactory() = delete;

    static constexpr std::string_view BATTLE_QUEST_PREFIX = "ProgBattleQuest";
    static constexpr std::string_view WOLF_HABITAT_IDS_SUFFIX = "WolfHabitatIDs";
    static constexpr std::string_view WOLF_INDEXES_SUFFIX = "WolfIndexes";
    static constexpr std::string_view ENEMY_LEVELS_SUFFIX = "EnemyLevels";
    static constexpr int DATA_MISSING = -1;

    static std::string KeyOf(int index, std::string_view suffix);
    static std::unique_ptr<BattleProgressQuest> CreateBattleQuest(int index, const QuestDef& def,
                                                                  int playerLevel);
    // Missing data, or a saved wolf the player no longer owns, makes the quest anew (logged).
    static std::unique_ptr<BattleProgressQuest> LoadBattleQuest(int index, const QuestDef& def,
                                                                int playerLevel, int reqQuantity,
                                                                int progress);
    static void SaveBattleQuest(int index, const BattleQuestData& data);
    static void SaveBattleQuest(const BattleProgressQuest& quest);
    static void ClearBattleQuest(const BattleProgressQuest& quest);
    // Whether every wolf of the quest is still owned under the key it holds.
    static bool WolvesStillOwned(const BattleProgressQuest& quest);
};

}  // namespace Kestrune
