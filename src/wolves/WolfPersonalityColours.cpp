/*
 * Maps a personality to its top or bottom colour, with the same case layout in both methods.
 */
#include "wolves/WolfPersonalityColours.h"

namespace Kestrune {

engine::Color WolfPersonalityColours::GetTopColourForPersonality(Personality personality) const {
    switch (personality) {
        case Personality::Alpha:
            return alphaColourTop;
        case Personality::Hunter:
            return hunterColourTop;
        case Personality::Omega:
            return omegaColourTop;
        // Beta leaves the switch for the final return, which also serves any value outside the
        // four. Having no default label lets compilers warn when a new personality is not handled.
        case Personality::Beta:
            break;
    }
    return betaColourTop;
}

engine::Color WolfPersonalityColours::GetBottomColourForPersonality(Personality personality) const {
    switch (personality) {
        case Personality::Alpha:
            return alphaColourBottom;
        case Personality::Hunter:
            return hunterColourBottom;
        case Personality::Omega:
            return omegaColourBottom;
        case Personality::Beta:
            break;
    }
    return betaColourBottom;
}

}  // namespace Kestrune
