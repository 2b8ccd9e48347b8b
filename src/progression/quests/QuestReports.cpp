/*
 * Passes kills, won battles and the end of a sequence on to the registered quest controllers and
 * notice service, keeping no state itself. A count whose controller is absent, or belongs to
 * another engine, is dropped without an error.
 */
#include "progression/quests/QuestReports.h"

#include "engine/Engine.h"
#include "engine/Service.h"
#include "habitats/IQuestNotice.h"
#include "progression/quests/DailyQuestController.h"
#include "progression/quests/ProgressQuestController.h"

namespace Kestrune {

namespace {
// The scene's controller of that book, registered when made; one of another engine is not this one's.
template <class Controller>
Controller* Registered(const engine::Engine& engine) {
    Controller* controller = engine::Service<Controller>::Find();
    // The lookup goes by type alone, so the owner's engine is compared by address before a count
    // is let through.
    return controller && &controller->Owner().OwnerEngine() == &engine ? controller : nullptr;
}
}  // namespace

void QuestReports::PreyKilled(engine::Engine& engine, PreyType prey) {
    if (auto* progress = Registered<ProgressQuestController>(engine)) progress->CountHunt(prey);
    if (auto* daily = Registered<DailyQuestController>(engine)) daily->CountHunt(prey);
}

void QuestReports::BattleWon(engine::Engine& engine, bool questBattle, int questBattleIndex,
                             AnimalType animalFought) {
    if (questBattle) {
        if (auto* progress = Registered<ProgressQuestController>(engine))
            progress->CountQuestBattle(questBattleIndex);
        // Returning here keeps a quest battle out of the daily counts, even when no progress
        // controller was found.
        return;
    }
    if (auto* daily = Registered<DailyQuestController>(engine)) daily->CountBattle(animalFought);
}

void QuestReports::SequenceEnded() {
    if (IQuestNotice* notice = engine::Service<IQuestNotice>::Find()) notice->ShowNotificationIfPending();
}

}  // namespace Kestrune
