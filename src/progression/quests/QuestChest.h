#pragma once

#include "wolves/roster/ChestType.h"

namespace Kestrune {

// The chest a quest book fills with its claims.
class QuestChest {
public:
    QuestChest(Kestrune::ChestType type, int questsToUnlock, int progress)
        : ChestType(type), QuestsToUnlock(questsToUnlock), Progress(progress) {}

    // One more claim, capped; true while the chest is full and unopened.
    bool IncreaseProgress() {
        if (Progress < QuestsToUnlock) ++Progress;
        return CanOpen();
    }
    bool CanOpen() const { return !Opened && QuestsToUnlock > 0 && Progress >= QuestsToUnlock; }
    void OpenChest() { Opened = true; }

    Kestrune::ChestType ChestType;
    int QuestsToUnlock = 0;
    int Progress = 0;
    bool Opened = false;
};

}  // namespace Kestrune
