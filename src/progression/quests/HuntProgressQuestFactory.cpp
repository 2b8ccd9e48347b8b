/*
 * Sizes a progress hunt quest from the player level's feed budget, with the same count search as
 * the daily hunts, and rebuilds a loaded one from its definition.
 */
#include "progression/quests/HuntProgressQuestFactory.h"

#include "progression/quests/HuntDailyQuestFactory.h"
#include "progression/quests/HuntQuest.h"
#include "progression/quests/QuestBudgets.h"

namespace Kestrune {

std::unique_ptr<HuntQuest> HuntProgressQuestFactory::CreateHuntQuest(int index, const QuestDef& def,
                                                                     int playerLevel) {
    const int desiredMeat = QuestBudgets::ProgressQuestFeeds(playerLevel) * QuestBudgets::MEAT_PER_FEED;
    const int hunts = HuntDailyQuestFactory::CalcNumberOfHunts(desiredMeat, def.AnimalToHunt());
    return std::make_unique<HuntQuest>(index, def, hunts, 0);
}

// The player level is left unnamed because it is not used: the quantity passed in stands, even if
// the level's budget has changed since.
std::unique_ptr<HuntQuest> HuntProgressQuestFactory::LoadHuntQuest(int index, const QuestDef& def, int,
                                                                   int reqQuantity, int progress) {
    return std::make_unique<HuntQuest>(index, def, reqQuantity, progress);
}

}  // namespace Kestrune
