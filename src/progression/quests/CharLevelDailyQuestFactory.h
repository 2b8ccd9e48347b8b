#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Kestrune {

class CharLevelQuest;
class DailyQuestDef;

// The daily wolf-level quests: the wolf's key saved under "DailyWolfLevelQuest" + index +
// "WolfHabitatID" / "WolfIndex" (second store).
class CharLevelDailyQuestFactory {
public:
    CharLevelDailyQuestFactory() = delete;

    static constexpr std::string_view CHAR_LEVEL_QUEST_PREFIX = "DailyWolfLevelQuest";
    static constexpr std::string_view WOLF_HABITAT_ID_SUFFIX = "WolfHabitatID";
    static constexpr std::string_view WOLF_INDEX_SUFFIX = "WolfIndex";
    static constexpr int DATA_MISSING = -1;

    static std::string KeyOf(int index, std::string_view suffix);
    // None when the player owns no wolf.
    static std::unique_ptr<CharLevelQuest> CreateCharLevelQuest(int index, const DailyQuestDef& def,
                                                                int feedCost);
    static void SaveCharLevelQuest(const CharLevelQuest& quest);
    // A missing key or a wolf the player no longer owns makes a new quest for the slot (logged),
    // sized for a fifth of the day's feeds at that level.
    static std::unique_ptr<CharLevelQuest> LoadCharLevelQuest(int index, int reqQuantity, int progress,
                                                              int playerLevel);
    static void ClearCharLevelQuest(const CharLevelQuest& quest);
};

}  // namespace Kestrune
