/*
 * Makes progress breed quests from their definition, with the player level setting the number of
 * breedings only at creation.
 */
#include "progression/quests/BreedProgressQuestFactory.h"

#include "progression/quests/BreedQuest.h"
#include "progression/quests/QuestBudgets.h"

namespace Kestrune {

std::unique_ptr<BreedQuest> BreedProgressQuestFactory::CreateBreedQuest(int index, const QuestDef& def,
                                                                        int playerLevel) {
    return std::make_unique<BreedQuest>(index, def, QuestBudgets::ProgressBreeds(playerLevel), 0);
}

std::unique_ptr<BreedQuest> BreedProgressQuestFactory::LoadBreedQuest(int index, const QuestDef& def, int,
                                                                      int reqQuantity, int progress) {
    // Reuses the quantity handed in and ignores the player level, so levelling up does not change
    // the target of a running quest.
    return std::make_unique<BreedQuest>(index, def, reqQuantity, progress);
}

}  // namespace Kestrune
