#pragma once

#include <optional>
#include <string_view>

namespace Kestrune {

class CharacterEntity;
class CharacterManager;
class IHabitatHub;
class CharEntityID;

// The rule of selling an owned wolf: the player's last wolf stays, and so does a wolf a quest holds
// until its quest is done; any other sells for its price, paid in gold the moment it goes.
class WolfSale {
public:
    WolfSale(IHabitatHub& hub, CharacterManager& store) : hub_(hub), store_(store) {}

    // The gold the wolf sells for, as the habitat screen shows it.
    static int Price(const CharacterEntity& wolf);
    // The info term that says why the wolf at `id` stays; none when it can be sold.
    std::optional<std::string_view> Refusal(const CharEntityID& id) const;
    // Pays the price, takes the wolf out of its habitat and has the quests save their renumbered
    // wolves. A wolf that stays shows its refusal and changes nothing.
    bool Sell(const CharEntityID& id);

private:
    IHabitatHub& hub_;
    CharacterManager& store_;
};

}  // namespace Kestrune
