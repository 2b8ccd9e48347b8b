#pragma once

#include "wolves/roster/ChestType.h"

namespace Kestrune {

// Opens a chest of a kind: rolls, grants and shows its prizes. The chest controller implements it.
class IQuestChestOpener {
public:
    virtual ~IQuestChestOpener() = default;
    // False when nothing was opened; the quest chest then stays waiting.
    virtual bool OpenChest(ChestType type) = 0;
};

}  // namespace Kestrune
