#pragma once

#include "engine/Math.h"
#include "wolves/roster/Rarity.h"

namespace Kestrune {

// The rarity colours (editor data) the cards and labels paint rarity names in.
class WolfRarityColorsSO {
public:
    engine::Color CommonColor;
    engine::Color EndangeredColor;
    engine::Color MightyColor;
    engine::Color RareColor;
    engine::Color HeroColor;

    // Black, with an error, for a value outside the enum.
    engine::Color GetColorForRarity(Rarity rarity) const;
};

}  // namespace Kestrune
