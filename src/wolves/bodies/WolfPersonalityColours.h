#pragma once

#include "abilities/Personality.h"
#include "engine/Math.h"

namespace Kestrune {

// The two label colours of each personality (editor data): the name label above a wolf in the world
// is painted from the top colour down to the bottom one.
class WolfPersonalityColours {
public:
    engine::Color alphaColourTop;
    engine::Color alphaColourBottom;
    engine::Color betaColourTop;
    engine::Color betaColourBottom;
    engine::Color hunterColourTop;
    engine::Color hunterColourBottom;
    engine::Color omegaColourTop;
    engine::Color omegaColourBottom;

    // A value outside the four personalities gets Beta's colours.
    engine::Color GetTopColourForPersonality(Personality personality) const;
    engine::Color GetBottomColourForPersonality(Personality personality) const;
};

}  // namespace Kestrune
