#pragma once

#include <array>
#include <map>

#include "abilities/Abilities.h"

namespace Kestrune {

// The player's card counts of the 16 abilities other than the claw, each saved at once in the second
// store under the ability's name.
class AbilityCardBank {
public:
    static constexpr std::array<Abilities, 2> startingCards{Abilities::ThunderRay, Abilities::EarthBlast};
    static constexpr int STARTING_AMOUNT = 2;
    // The card abilities in the order the bank fills them.
    static constexpr std::array<Abilities, 16> CARD_ABILITIES{
        Abilities::ArrowAttack,     Abilities::BlueFire,     Abilities::EarthBlast,  Abilities::FireBreath,
        Abilities::FireRay,         Abilities::FlamingRain,  Abilities::FrostBreath, Abilities::Heal,
        Abilities::IceCrystalBlast, Abilities::Poison,       Abilities::RockAttack,  Abilities::Shield,
        Abilities::VolcanoBlast,    Abilities::ThunderBlast, Abilities::ThunderRay,  Abilities::LeaderHowl,
    };

    // Loads every count from the second store (0 when absent).
    AbilityCardBank();

    // Grants the starting cards of every starting ability whose key was never written.
    void AddBaseAbilityCards();
    // Adds `num` cards; a negative count is refused.
    void AddCard(Abilities abilityCardKey, int num);
    // Takes one card; the count never goes below 0.
    void RemoveCard(Abilities abilityCardKey);
    static bool DoesAbilityUseCards(Abilities ability);
    // The count, or -1 for an ability without cards.
    int GetNumberOfAbilityCards(Abilities ability) const;

    const std::map<Abilities, int>& abilityCards() const { return abilityCards_; }

private:
    void Save(Abilities ability, int count);

    std::map<Abilities, int> abilityCards_;
};

}  // namespace Kestrune
