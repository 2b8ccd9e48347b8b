#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "abilities/Abilities.h"
#include "abilities/Ability.h"
#include "abilities/AnimalType.h"
#include "abilities/Personality.h"

namespace Kestrune {

// The static ability catalogue: one prototype per ability and which abilities each personality, wolf
// kind and fighting animal brings. Built on first use, never changed.
class AbilityResource {
public:
    // Prototypes in catalogue order (the order screens list them in).
    static const std::vector<const Ability*>& AbilityDatabase();
    // The prototype of that ability; none for a key the catalogue lacks.
    static const Ability* GetAbility(Abilities key);

    static const std::map<Personality, Abilities>& PersonalityAbilities();
    static const std::map<int, std::array<Abilities, 2>>& WolfAbilitySets();
    static const std::map<AnimalType, std::vector<Abilities>>& PreyAbilitySets();

    // The kind's two abilities in table order, then the personality's; misses are logged and left out.
    static std::vector<Abilities> GetAbilitiesForWolf(int characterID, Personality personality);

    // The doomshroud wolf's own pair, kept for content that names it.
    static std::array<Abilities, 2> GetDoomshroudWolfAbilities() {
        return {Abilities::Poison, Abilities::VolcanoBlast};
    }
};

}  // namespace Kestrune
