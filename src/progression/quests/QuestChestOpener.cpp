/*
 * Passes a quest chest on to the chest controller, looked up at each call, and reports false when
 * there is none so the caller knows the chest was not opened.
 */
#include "progression/quests/QuestChestOpener.h"

#include "engine/Log.h"
#include "engine/Service.h"
#include "progression/chests/ChestController.h"

namespace Kestrune {

void QuestChestOpener::OnDestroy() {
    engine::Service<IQuestChestOpener>::Unregister(this);
}

bool QuestChestOpener::OpenChest(ChestType type) {
    ChestController* chests = engine::Service<ChestController>::Find();
    if (!chests) {
        engine::Log::Warning("No chest controller in the scene; the quest chest keeps waiting");
        return false;
    }
    return chests->OpenChest(type);
}

}  // namespace Kestrune
