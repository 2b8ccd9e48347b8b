#pragma once

#include <functional>

#include "wolves/roster/ChestType.h"

namespace Kestrune {

// Opens a bought offer's chest (rolled for the player's level) and runs `finished` once its opening
// show is over. The chests sit beside the offers, so the scene registers an adapter through
// engine::Service; with none registered a chest offer is not sold.
class IOfferChestOpener {
public:
    virtual ~IOfferChestOpener() = default;
    // false when the chest could not be opened.
    virtual bool OpenChest(ChestType type, std::function<void()> finished) = 0;
};

}  // namespace Kestrune
