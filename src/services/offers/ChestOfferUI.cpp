#include "services/offers/ChestOfferUI.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "services/offers/IOfferChestDisplay.h"

namespace Kestrune {

void ChestOfferUI::SpawnChestToParent(ChestType type) {
    engine::GameObject* parent = chestParent ? chestParent.Get() : &Owner();
    // One model at a time: a model still standing would be left behind by the new one.
    Clear();
    displayedChest = IOfferChestDisplay::Get().SpawnChestModel(type, *parent);
    if (displayedChest) displayedChest->transform.SetLocalPosition(engine::Vector3(0));
}

void ChestOfferUI::Clear() {
    if (engine::GameObject* chest = displayedChest.Get()) Owner().OwnerEngine().Destroy(chest);
    displayedChest = nullptr;
}

}  // namespace Kestrune
