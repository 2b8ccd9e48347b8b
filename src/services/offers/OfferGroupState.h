#pragma once

#include <optional>

namespace Kestrune {

enum class OfferGroupState { Inactive = 0, Active = 1, Finished = 2 };

// The saved integer as a state; none for a number no state has.
inline std::optional<OfferGroupState> OfferGroupStateFromInt(int value) {
    switch (value) {
        case 0:
            return OfferGroupState::Inactive;
        case 1:
            return OfferGroupState::Active;
        case 2:
            return OfferGroupState::Finished;
        default:
            return std::nullopt;
    }
}

}  // namespace Kestrune
