#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace Kestrune {

// Stand-in for the quest subsystem's progress quests: only the battle-quest start the Normal state hears.
class ProgressQuestController : public engine::Component {
public:
    engine::Event<> BattleQuestStarted;
};

}  // namespace Kestrune
