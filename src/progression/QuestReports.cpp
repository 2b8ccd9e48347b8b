/*
 * Looks up the quest controllers on each call and passes the result on; a controller that isn't
 * found is skipped.
 */
#include "progression/QuestReports.h"

#include "engine/Engine.h"
#include "progression/DailyQuestController.h"
#include "progression/ProgressQuestController.h"

namespace Kestrune {

void QuestReports::HuntEnded(engine::Engine& engine, PreyType prey, bool success) {
    for (QuestController* controller : engine.FindObjectsOfType<QuestController>(true))
        controller->HuntFinished(prey, success);
}

void QuestReports::BattleWon(engine::Engine& engine, bool questBattle, int questBattleIndex,
                             AnimalType animalFought) {
    if (questBattle) {
        // The return below holds even when no controller is found, so a quest battle doesn't count
        // for the daily quests.
        if (auto* progress = engine.FindObjectOfType<ProgressQuestController>(true))
            progress->FinishedQuestBattle(questBattleIndex);
        return;
    }
    if (auto* daily = engine.FindObjectOfType<DailyQuestController>(true))
        daily->FinishedBattle(animalFought);
}

}  // namespace Kestrune
