#pragma once

#include <vector>

#include "progression/quests/DailyQuestDef.h"

namespace Kestrune {

// The day's candidates: one hunt per prey kind and one battle per fighting animal of the areas the
// player's level has reached, and up to five wolf-level quests for wolves that can still rise.
class DailyQuestDefCreator {
public:
    DailyQuestDefCreator() = delete;

    static constexpr int MAX_QUESTS_OF_EACH_TYPE = 5;

    static std::vector<DailyQuestDef> CreateDailyQuestDefs(int playerLevel);
};

}  // namespace Kestrune
