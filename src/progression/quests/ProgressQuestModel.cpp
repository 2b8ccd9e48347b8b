/*
 * Fills the quest list from the authored list of the current player level and follows the
 * experience bank's level changes. A level change wipes the old level's stored data, rebuilds the
 * list and restarts the level bar from zero claimed quests.
 */
#include "progression/quests/ProgressQuestModel.h"

#include "progression/quests/IQuestHub.h"
#include "progression/quests/ProgressQuestFactory.h"
#include "wolves/levels/PlayerXpBank.h"

namespace Kestrune {

ProgressQuestModel::ProgressQuestModel(IQuestHub& hub, const ProgressQuestsList& levelLists)
    : QuestModel(hub), levelLists_(levelLists) {
    Build();
    if (PlayerXpBank* bank = oversightModel.GetPlayerXpBank()) {
        levelConnection_ = bank->PlayerLevelChanged.Subscribe(
            [this](PlayerXpBank&, const IntIdEventArgs& args) { OnLevelUp(args.ID); });
    }
    // Comes after Build, because the bar needs both the claimed and the current quest counts.
    InitialiseXP(GetNumClaimedQuests());
}

void ProgressQuestModel::InitialiseXP(int questsCompleted) {
    if (PlayerXpBank* bank = oversightModel.GetPlayerXpBank())
        bank->InitialiseXP(questsCompleted, GetNumCurrentQuests());
}

void ProgressQuestModel::SetCurrentQuestList() {
    currentQuestList.clear();
    if (currentPlayerLevel < 1 || static_cast<int>(levelLists_.levelQuests.size()) < currentPlayerLevel)
        return;
    // Levels count from 1 and the lists from 0, so level 3 reads entry 2. A level outside the
    // lists has already returned with an empty quest list.
    const auto& defs = levelLists_.levelQuests[static_cast<std::size_t>(currentPlayerLevel - 1)].quests;
    bool created = false;
    for (std::size_t i = 0; i < defs.size() && i < static_cast<std::size_t>(MAX_QUESTS_PER_LEVEL); ++i) {
        const int index = static_cast<int>(i);
        const int quantity = reqQuantities[i];
        if (quantity <= 0) {
            currentQuestList.push_back(
                ProgressQuestFactory::CreateProgressQuest(index, defs[i], currentPlayerLevel));
            created = true;
        } else {
            currentQuestList.push_back(ProgressQuestFactory::LoadProgressQuest(
                index, defs[i], currentPlayerLevel, quantity, currentProgress[i]));
        }
    }
    if (created) SaveCurrentQuestsToPrefs();
}

void ProgressQuestModel::OnLevelUp(int newLevel) {
    ClearQuestPrefs();
    // Must precede SetCurrentQuestList, which destroys these quests.
    for (const auto& quest : currentQuestList) ProgressQuestFactory::ClearQuestData(*quest);
    // Set before the rebuild, which picks its list by this level.
    currentPlayerLevel = newLevel;
    oversightModel.GrantLevelUpRewards(newLevel);
    SetCurrentQuestList();
    CheckCurrentQuests();
    RaiseOnNewQuests();
    InitialiseXP(0);
}

}  // namespace Kestrune
