/*
 * Adds the prey kind to the common quest, taken either directly or from a quest definition; index,
 * quantity and progress go on to the base class.
 */
#pragma once

#include "abilities/PreyType.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestDef.h"

namespace Kestrune {

// Kill a number of prey of one kind.
class HuntQuest : public Quest {
public:
    HuntQuest(int index, PreyType prey, int quantity, int progress)
        : Quest(index, QuestType::HUNT, {}, quantity, progress), AnimalToHunt(prey) {}
    HuntQuest(int index, const QuestDef& def, int quantity, int progress)
        : Quest(index, def, quantity, progress), AnimalToHunt(def.AnimalToHunt()) {}

    PreyType AnimalToHunt;
};

}  // namespace Kestrune
