/*
 * Sends each daily quest to the factory of its kind, for making, loading and clearing alike. A
 * factory's result is passed on as it is, including null, so callers check it before storing the
 * quest. A kind that matches no case becomes a plain Quest when made or loaded, and clearing it
 * does nothing. A new kind with data of its own needs a case in all three switches.
 */
#include "progression/quests/DailyQuestFactory.h"

#include "progression/quests/BattleDailyQuest.h"
#include "progression/quests/BattleDailyQuestFactory.h"
#include "progression/quests/BreedDailyQuestFactory.h"
#include "progression/quests/BreedQuest.h"
#include "progression/quests/CharLevelDailyQuestFactory.h"
#include "progression/quests/CharLevelQuest.h"
#include "progression/quests/DailyQuestDef.h"
#include "progression/quests/HuntDailyQuestFactory.h"
#include "progression/quests/HuntQuest.h"

namespace Kestrune {

std::unique_ptr<Quest> DailyQuestFactory::CreateDailyQuest(int index, const DailyQuestDef& def,
                                                           int feedCost) {
    switch (def.Type) {
        case QuestType::BATTLE:
            return BattleDailyQuestFactory::CreateBattleQuest(index, def, feedCost);
        case QuestType::BREED:
            return BreedDailyQuestFactory::CreateBreedQuest(index, def, feedCost);
        case QuestType::HUNT:
            return HuntDailyQuestFactory::CreateHuntQuest(index, def, feedCost);
        case QuestType::WOLF_LEVEL:
            return CharLevelDailyQuestFactory::CreateCharLevelQuest(index, def, feedCost);
    }
    // The plain quest asks for 1 step and starts at 0; the feed budget plays no part in it.
    return std::make_unique<Quest>(index, def.Type, std::string(), 1, 0);
}

// The kind, quantity and progress come from the caller's saved arrays, and each factory adds the
// details it keeps under the index. Only the wolf-level kind takes the player level.
std::unique_ptr<Quest> DailyQuestFactory::LoadDailyQuest(int index, QuestType type, int reqQuantity,
                                                         int progress, int playerLevel) {
    switch (type) {
        case QuestType::BATTLE:
            return BattleDailyQuestFactory::LoadBattleQuest(index, reqQuantity, progress);
        case QuestType::BREED:
            return BreedDailyQuestFactory::LoadBreedQuest(index, reqQuantity, progress);
        case QuestType::HUNT:
            return HuntDailyQuestFactory::LoadHuntQuest(index, reqQuantity, progress);
        case QuestType::WOLF_LEVEL:
            return CharLevelDailyQuestFactory::LoadCharLevelQuest(index, reqQuantity, progress, playerLevel);
    }
    return std::make_unique<Quest>(index, type, std::string(), reqQuantity, progress);
}

void DailyQuestFactory::ClearQuestData(const Quest& quest) {
    switch (quest.Type) {
        case QuestType::BATTLE:
            BattleDailyQuestFactory::ClearBattleQuest(quest.Index);
            break;
        case QuestType::BREED:
            BreedDailyQuestFactory::ClearBreedQuest(quest.Index);
            break;
        case QuestType::HUNT:
            HuntDailyQuestFactory::ClearHuntQuest(quest.Index);
            break;
        case QuestType::WOLF_LEVEL:
            // Clearing this kind takes the whole quest and not just its index, so the object must
            // still exist when this is called. A quest of this kind that is no CharLevelQuest is
            // passed over.
            if (const auto* level = dynamic_cast<const CharLevelQuest*>(&quest))
                CharLevelDailyQuestFactory::ClearCharLevelQuest(*level);
            break;
    }
}

}  // namespace Kestrune
