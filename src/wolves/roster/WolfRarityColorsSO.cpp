/*
 * Maps each rarity to its colour field, with a logged fallback after the switch.
 */
#include "wolves/roster/WolfRarityColorsSO.h"

#include "engine/Log.h"

namespace Kestrune {

engine::Color WolfRarityColorsSO::GetColorForRarity(Rarity rarity) const {
    switch (rarity) {
        case Rarity::Common:
            return CommonColor;
        case Rarity::Endangered:
            return EndangeredColor;
        case Rarity::Mighty:
            return MightyColor;
        case Rarity::Rare:
            return RareColor;
        case Rarity::Hero:
            return HeroColor;
    }
    // The switch has no default, so compilers that check enum coverage can point out a newly added
    // rarity; the fallback colour is opaque.
    engine::Log::Error("no such color for rarity!");
    return engine::Color{0, 0, 0, 1};
}

}  // namespace Kestrune
