#pragma once

#include <memory>

#include "abilities/Abilities.h"

namespace Kestrune {

class BattleAbility;

// Makes the ability instances a battle acts with, from the catalogue's prototypes.
class BattleAbilityResource {
public:
    BattleAbilityResource() = delete;

    // A fresh instance of the prototype under that key, of its own behaviour class; null for a key
    // the catalogue lacks.
    static std::shared_ptr<BattleAbility> CreateAbilityInstance(Abilities key);
};

}  // namespace Kestrune
