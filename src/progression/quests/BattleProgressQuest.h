#pragma once

#include "abilities/EnvironmentArea.h"
#include "progression/quests/BattleQuestData.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestDef.h"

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
