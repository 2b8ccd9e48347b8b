#pragma once

#include <memory>

#include "abilities/AnimalType.h"
#include "engine/Routine.h"
#include "progression/quests/QuestController.h"

namespace Kestrune {

class CountdownTimer;
class DailyQuestModel;

// The daily book's controller: deals a new day when the old one is over (unless its chest waits),
// fills the daily chest with claims and counts world battles for the daily battle quests.
class DailyQuestController : public QuestController {
public:
    static constexpr float EXPIRY_CHECK_INTERVAL = 0.5f;

    std::shared_ptr<CountdownTimer> dailyTimer;

    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;

    DailyQuestModel* Book() const;
    void ClaimQuest(int questIndex);
    void OpenChest();
    // For a wolf-level quest, an info button on the panel that tells how such a quest is done; none
    // for other kinds or without the template. The day's panels are made without it.
    engine::GameObject* SpawnInfoButtonIfNeeded(QuestPanel& panel, const Quest& quest);
    // A won world battle against that animal; quest battles are not counted here.
    void FinishedBattle(AnimalType animalFought);
    // The same count without the pending quest notice (shown once the victory screen has gone).
    void CountBattle(AnimalType animalFought);

protected:
    void InitialiseQuestsModel() override;
    void InitialiseQuestChest() override;
    void IncreaseChestProgress() override;
    void SpawnQuestPanel(Quest& quest) override;
    void BattleQuestGoAction(Quest& quest) override;

private:
    engine::Routine CheckIfDailyQuestTimerIsFinished();
    void CheckExpiry();

    engine::RoutineHandle expiryRoutine_;
};

}  // namespace Kestrune
