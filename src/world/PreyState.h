/*
 * Numbers the states of a creature on a route and pairs each with its own spelling as text.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/util/EnumUtility.h"

namespace Kestrune {

// What a creature on a route is doing.
enum class PreyState {
    IDLE = 0,
    PATROLLING = 1,
    FLEEING = 2,
    HUNTED = 3,
    APPROACHING_ESCAPE = 4,
    ESCAPED = 5,
    DEAD = 6,
};

template <>
struct EnumEntries<PreyState> {
    // The length is written out as 7, so a new state needs a row here and a larger count.
    static constexpr std::array<std::pair<PreyState, std::string_view>, 7> entries = {{
        {PreyState::IDLE, "IDLE"},
        {PreyState::PATROLLING, "PATROLLING"},
        {PreyState::FLEEING, "FLEEING"},
        {PreyState::HUNTED, "HUNTED"},
        {PreyState::APPROACHING_ESCAPE, "APPROACHING_ESCAPE"},
        {PreyState::ESCAPED, "ESCAPED"},
        {PreyState::DEAD, "DEAD"},
    }};
};

}  // namespace Kestrune
