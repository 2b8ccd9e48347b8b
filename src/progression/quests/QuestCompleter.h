#pragma once

#include <memory>
#include <vector>

namespace Kestrune {

class CharacterEntity;
class IQuestHub;
class ProgressQuestController;
class Quest;
class QuestModel;

// Finishes quests without playing them (developer console, bought level-ups): makes them claimable,
// claims them, or performs what each progress quest asks for and then claims it.
class QuestCompleter {
public:
    QuestCompleter(IQuestHub& hub, ProgressQuestController& progress);

    void MakeQuestsClaimable();
    void ClaimQuests();
    void ClaimQuest(Quest& quest, QuestModel& book);
    void CompleteCurrentQuests();
    void CompleteQuest(Quest& quest);
    bool IncreaseLevelOfWeakestWolf(const std::vector<std::shared_ptr<CharacterEntity>>& wolves);
    static std::shared_ptr<CharacterEntity> PickLowestLevelWolf(
        const std::vector<std::shared_ptr<CharacterEntity>>& wolves);

private:
    QuestModel* DailyBook() const;
    void SetNotifierDisabled(bool disabled) const;
    void CompleteBattleQuest(Quest& quest);
    void CompleteBreedQuest(Quest& quest);
    void CompleteHuntQuest(Quest& quest);
    void CompleteWolfLevelQuest(Quest& quest);
    int PlayerLevel() const;

    IQuestHub& oversightModel;
    ProgressQuestController& progressQuestController;
};

}  // namespace Kestrune
