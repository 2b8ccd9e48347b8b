#pragma once

#include <string>
#include <utility>

#include "abilities/Abilities.h"
#include "progression/chests/PrizeCategory.h"
#include "progression/chests/ResourceType.h"

namespace Kestrune {

// What a prize gives: one shared item per resource, wolf kind and ability, held by the prize
// database and shared by every prize made from it.
class PrizeItem {
public:
    PrizeItem(Kestrune::PrizeCategory category, std::string name, std::string spriteName,
              ResourceType resourceID = ResourceType::GOLD, int wolfID = 0,
              Abilities abilityID = Abilities::ClawAttack)
        : Name(std::move(name)),
          SpriteName(std::move(spriteName)),
          PrizeCategory(category),
          WolfID(wolfID),
          AbilityID(abilityID),
          ResourceID(resourceID) {}

    std::string Name;  // also the term shown on cards
    std::string SpriteName;
    Kestrune::PrizeCategory PrizeCategory;
    int WolfID;
    Abilities AbilityID;
    ResourceType ResourceID;
};

}  // namespace Kestrune
