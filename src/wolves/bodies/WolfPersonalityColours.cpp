#include "wolves/bodies/WolfPersonalityColours.h"

#include <array>

namespace Kestrune {

namespace {

// The personality's place in the colour lists; Beta's for a value outside the four.
std::size_t Slot(Personality personality) {
    const std::optional<Personality> known = ToPersonality(ToInt(personality));
    return static_cast<std::size_t>(ToInt(known.value_or(Personality::Beta)));
}

}  // namespace

engine::Color WolfPersonalityColours::GetTopColourForPersonality(Personality personality) const {
    const std::array tops{alphaColourTop, betaColourTop, hunterColourTop, omegaColourTop};
    return tops[Slot(personality)];
}

engine::Color WolfPersonalityColours::GetBottomColourForPersonality(Personality personality) const {
    const std::array bottoms{alphaColourBottom, betaColourBottom, hunterColourBottom, omegaColourBottom};
    return bottoms[Slot(personality)];
}

}  // namespace Kestrune
