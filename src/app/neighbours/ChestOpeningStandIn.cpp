#include "app/neighbours/ChestOpeningStandIn.h"

#include "engine/Log.h"
#include "wolves/IOversightHub.h"
#include "wolves/PlayerXpBank.h"

namespace Kestrune {

ChestType ChestOpeningStandIn::BattleChestToGive() {
    IOversightHub* hub = IOversightHub::Instance();
    PlayerXpBank* xp = hub ? hub->GetPlayerXpBank() : nullptr;
    return xp && xp->PlayerLevel() > 1 ? ChestType::BATTLE_NORMAL : ChestType::TUTORIAL;
}

void ChestOpeningStandIn::OpenChest(ChestType type) {
    engine::Log::Info("Chest opening is not built yet: a " + std::string(ChestTypeName(type)) +
                      " chest would open now");
}

}  // namespace Kestrune
