#pragma once

#include <memory>
#include <optional>

#include "wolves/bodies/ICharacterAnimation.h"

namespace Kestrune {

// One entry of a display wolf's idle list: an animation and how often it is chosen.
struct WeightedCharacterAnimData {
    std::shared_ptr<ICharacterAnimation> characterAnimation;
    int weight = 1;

    // A weight below 1, or no animation, is refused with a log line.
    static std::optional<WeightedCharacterAnimData> Create(std::shared_ptr<ICharacterAnimation> animation,
                                                           int weight);
};

}  // namespace Kestrune
