#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Kestrune {

class CharLevelQuest;
class QuestDef;

// The progress wolf-level quests: the wolf's key saved under "ProgWolfLevelQuest" + index +
// "WolfHabitatID" / "WolfIndex" (second store).
class CharLevelProgressQuestFactory {
public:
    CharLevelProgressQuestFactory() = delete;

    static constexpr std::string_view CHAR_LEVEL_QUEST_PREFIX = "ProgWolfLevelQuest";
    static constexpr std::string_view WOLF_HABITAT_ID_SUFFIX = "WolfHabitatID";
    static constexpr std::string_view WOLF_INDEX_SUFFIX = "WolfIndex";
    static constexpr int DATA_MISSING = -1;

    static std::string KeyOf(int index, std::string_view suffix);
    // None when the player owns no wolf.
    static std::unique_ptr<CharLevelQuest> CreateCharLevelQuest(int index, const QuestDef& def,
                                                                int playerLevel);
    static void SaveCharLevelQuest(const CharLevelQuest& quest);
    // Missing keys, or a wolf the player no longer owns, make the quest anew (logged).
    static std::unique_ptr<CharLevelQuest> LoadCharLevelQuest(int index, const QuestDef& def, int playerLevel,
                                                              int reqQuantity, int progress);
    static void ClearCharLevelQuest(const CharLevelQuest& quest);
};

}  // namespace Kestrune
