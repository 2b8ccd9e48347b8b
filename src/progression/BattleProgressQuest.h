#pragma once

#include "progression/BattleQuestData.h"
#include "progression/Quest.h"
#include "progression/QuestDef.h"
#include "world/EnvironmentArea.h"

namespace Kestrune {

// One scripted battle with chosen wolves; always asks for one win.
class BattleProgressQuest : public Quest {
public:
    BattleProgressQuest(int index, const QuestDef& def, BattleQuestData data, int progress)
        : Quest(index, def, 1, progress), BattleData(std::move(data)), Location(def.BattleLocation()) {}

    BattleQuestData BattleData;
    EnvironmentArea Location;
};

}  // namespace Kestrune
