#pragma once

#include <string>

#include "abilities/AnimalType.h"
#include "engine/Component.h"
#include "engine/Log.h"

namespace Kestrune {

// Stand-in for the quest subsystem's daily quests: a won world battle is only logged.
class DailyQuestController : public engine::Component {
public:
    void FinishedBattle(AnimalType animalFought) {
        engine::Log::Info("Daily quests are not built yet: a battle won against animal " +
                          std::to_string(static_cast<int>(animalFought)));
    }
};

}  // namespace Kestrune
