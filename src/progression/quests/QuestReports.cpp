#include "progression/quests/QuestReports.h"

#include "engine/Engine.h"
#include "habitats/IQuestNotice.h"
#include "progression/quests/DailyQuestController.h"
#include "progression/quests/ProgressQuestController.h"

namespace Kestrune {

void QuestReports::PreyKilled(engine::Engine& engine, PreyType prey) {
    for (QuestController* controller : engine.FindObjectsOfType<QuestController>(true))
        controller->CountHunt(prey);
}

void QuestReports::BattleWon(engine::Engine& engine, bool questBattle, int questBattleIndex,
                             AnimalType animalFought) {
    if (questBattle) {
        if (auto* progress = engine.FindObjectOfType<ProgressQuestController>(true))
            progress->CountQuestBattle(questBattleIndex);
        return;
    }
    if (auto* daily = engine.FindObjectOfType<DailyQuestController>(true)) daily->CountBattle(animalFought);
}

void QuestReports::SequenceEnded() {
    if (IQuestNotice* notice = engine::Service<IQuestNotice>::Find()) notice->ShowNotificationIfPending();
}

}  // namespace Kestrune
