#pragma once

#include "abilities/AbilitySet.h"
#include "wolves/Attributes.h"

namespace Kestrune {

// What a battle reads of a combatant's data: its numbers and the levels of its abilities.
class IBattleEntityData {
public:
    virtual ~IBattleEntityData() = default;

    virtual const Kestrune::AbilitySet& AbilitySet() const = 0;
    virtual const Kestrune::Attributes& Attributes() const = 0;
};

}  // namespace Kestrune
