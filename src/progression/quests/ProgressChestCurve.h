#pragma once

#include <map>
#include <string>
#include <string_view>

#include "progression/quests/QuestChest.h"
#include "progression/quests/QuestDef.h"

namespace Kestrune {

// The progress chest: the authored table of the player levels at which a chest is given and which
// kind. The chest earned by claiming every progress quest from one entry up to the level before the
// next entry is the kind of that next entry. A saved flag and kind (second store) keep a filled chest
// waiting, as the kind it filled as, across restarts and level-ups.
class ProgressChestCurve {
public:
    static constexpr std::string_view PREVIOUS_CHEST_AVAILABLE = "PreviousProgressChestAvailable";
    static constexpr std::string_view PREVIOUS_CHEST_TYPE = "PreviousProgressChestType";
    static constexpr int MAX_PLAYER_LEVEL = 33;

    std::map<int, ChestType> chestRewardsForLevels;

    QuestChest CreateQuestChest(const ProgressQuestsList& allQuests, int currentLevel,
                                int completedQuestsThisLevel) const;
    // The highest level from currentLevel down to 1 with an entry; 1 when none has.
    int GetLevelOfPreviousChestReward(int currentLevel) const;
    // The lowest level above currentLevel and below 33 with an entry; else 33.
    int GetLevelOfNextChestReward(int currentLevel) const;
    // The chest filled: it waits as that kind.
    static void SetChestAvailable(ChestType kind);
    static void SetChestOpened();
    static bool ChestAvailable();

    // Empty when the table can serve every level with these lists: an entry at 33, and lists for
    // every level below 33; otherwise what is wrong.
    std::string Check(const ProgressQuestsList& allQuests) const;

private:
    ChestType KindAt(int level) const;
    // The saved kind of the waiting chest; a save from before the kind was kept reads the kind at
    // `previousLevel`.
    ChestType WaitingKind(int previousLevel) const;
};

}  // namespace Kestrune
