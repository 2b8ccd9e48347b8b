#pragma once

#include <string>

#include "engine/Service.h"
#include "wolves/roster/ChestType.h"

namespace Kestrune {

// What the chest slots, the chest shop and the reward screen need of the chests: each kind's asset
// values and the opening. The chest code implements it; the scene installs the one in use.
class IChestService {
public:
    virtual ~IChestService() = default;

    // The wait before a chest of the kind opens, in hours; an asset's 0 or less reads as 4.
    virtual double HoursToOpen(ChestType type) = 0;
    // The gem price of skipping the whole wait.
    virtual int UnlockCost(ChestType type) = 0;
    // The prefab of the kind's chest model; empty when it has none.
    virtual std::string ModelTemplate(ChestType type) = 0;
    // The kind a won battle chest is, chosen now (the choice keeps its own counters).
    virtual ChestType BattleChestToGive() = 0;
    // Rolls the kind's prizes for the player's level, grants them and plays the opening.
    virtual void OpenChest(ChestType type) = 0;
};
// The service (engine::Service<IChestService>, not owned) is none until the scene installs one.

}  // namespace Kestrune
