/*
 * Names the prize categories and turns a name back into its category by trying each name in turn.
 */
#pragma once

#include <optional>
#include <string_view>

namespace Kestrune {

enum class PrizeCategory : int { RESOURCE = 0, WOLF = 1, ABILITY = 2 };

constexpr std::string_view PrizeCategoryName(PrizeCategory category) {
    switch (category) {
        case PrizeCategory::RESOURCE:
            return "RESOURCE";
        case PrizeCategory::WOLF:
            return "WOLF";
        case PrizeCategory::ABILITY:
            return "ABILITY";
    }
    // A value outside the enum reads as RESOURCE.
    return "RESOURCE";
}

// The match is exact, including case. The loop relies on values running from 0 without gaps and on
// ABILITY being last, so a category added after it needs a new bound.
constexpr std::optional<PrizeCategory> PrizeCategoryFromName(std::string_view name) {
    for (int i = 0; i <= static_cast<int>(PrizeCategory::ABILITY); ++i) {
        if (PrizeCategoryName(static_cast<PrizeCategory>(i)) == name) return static_cast<PrizeCategory>(i);
    }
    return std::nullopt;
}

}  // namespace Kestrune
