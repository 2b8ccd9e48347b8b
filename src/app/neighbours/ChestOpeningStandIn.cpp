/*
 * Turns a request to open a chest into one log line naming the chest's type.
 */
#include "app/neighbours/ChestOpeningStandIn.h"

#include "engine/Log.h"

namespace Kestrune {

void ChestOpeningStandIn::OpenChest(ChestType type) {
    engine::Log::Info("Chest opening is not built yet: a " + std::string(ChestTypeName(type)) +
                      " chest would open now");
}

}  // namespace Kestrune
