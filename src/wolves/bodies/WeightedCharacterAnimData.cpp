/*
 * Builds an idle list entry only from a real animation and a positive weight.
 */
#include "wolves/bodies/WeightedCharacterAnimData.h"

#include "engine/Log.h"

namespace Kestrune {

std::optional<WeightedCharacterAnimData> WeightedCharacterAnimData::Create(
    std::shared_ptr<ICharacterAnimation> animation, int weight) {
    // The choice goes by running weight sums, so an entry of weight 0 would add nothing and could
    // never be picked.
    if (weight < 1) {
        engine::Log::Error("animation weight cannot be less than 1");
        return std::nullopt;
    }
    if (!animation) {
        engine::Log::Error("A weighted animation needs an animation");
        return std::nullopt;
    }
    return WeightedCharacterAnimData{std::move(animation), weight};
}

}  // namespace Kestrune
