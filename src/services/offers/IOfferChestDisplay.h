#pragma once

#include <functional>
#include <string>
#include <vector>

#include "wolves/roster/ChestType.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// One prize of a chest as an offer panel shows it: the wolf kind of a wolf prize, and its card, made
// from the panel's card template under a parent in the shop's flat presentation.
struct OfferPrize {
    int wolfID = 0;
    std::function<engine::GameObject*(const std::string& cardTemplate, engine::GameObject& parent)> makeCard;
};

// What a chest of one type may hold, from a container made for display only (player level 0).
struct OfferChestContents {
    std::vector<OfferPrize> wolves;
    std::vector<OfferPrize> resources;
    std::vector<OfferPrize> abilities;
};

// What chest and bundle offers show of their chest: its contents, its model and the contents viewer.
// The chests sit beside the offers, so the scene registers an adapter through engine::Service;
// without one the offer logs once and shows no model, no contents and no viewer.
class IOfferChestDisplay {
public:
    virtual ~IOfferChestDisplay() = default;
    virtual OfferChestContents Contents(ChestType type) = 0;
    // The chest's model under `parent` at local zero; null when none could be made.
    virtual engine::GameObject* SpawnChestModel(ChestType type, engine::GameObject& parent) = 0;
    // Opens the contents viewer of the chest type and runs `closed` when it closes; false when it
    // could not open.
    virtual bool ShowContentsOfChest(ChestType type, std::function<void()> closed) = 0;

    static IOfferChestDisplay& Get();
};

}  // namespace Kestrune
