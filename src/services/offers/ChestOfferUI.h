#pragma once

#include "engine/Object.h"
#include "services/offers/OfferUI.h"
#include "wolves/roster/ChestType.h"

namespace Kestrune {

// The panel of a chest offer: the chest's model stands under chestParent while the offer shows.
class ChestOfferUI : public OfferUI {
public:
    engine::Ref<engine::GameObject> chestParent;
    engine::Ref<engine::GameObject> displayedChest;

    void SpawnChestToParent(ChestType type);
    // Destroys the chest model.
    virtual void Clear();
};

}  // namespace Kestrune
