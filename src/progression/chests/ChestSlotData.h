#pragma once

#include <optional>

#include "core/time/TimeDelay.h"
#include "engine/Object.h"
#include "platform/DateTime.h"
#include "wolves/roster/ChestType.h"

// One of the four battle chest slots: the chest waiting in it (none: the slot is free), when it
// unlocks on the game clock, whether it can be opened, and the running delay that unlocks it.
struct ChestSlotData {
    std::optional<Kestrune::ChestType> occupyingChestType;
    platform::DateTime unlockDateTime;
    bool unlocked = false;
    engine::Ref<Kestrune::TimeDelay> timer;
};
