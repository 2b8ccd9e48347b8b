#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Log.h"

namespace Kestrune {

// Stand-in for the quest subsystem's progress quests: the battle-quest start the Normal state hears
// and the report of a won quest battle, which it only logs.
class ProgressQuestController : public engine::Component {
public:
    engine::Event<> BattleQuestStarted;

    void FinishedQuestBattle(int questIndex) {
        engine::Log::Info("Progress quests are not built yet: quest battle " + std::to_string(questIndex) +
                          " won");
    }
};

}  // namespace Kestrune
