#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "core/util/EnumUtility.h"

namespace Kestrune {

// The kinds of quest; the numbers are saved in the daily book's kinds array.
enum class QuestType {
    BATTLE = 0,
    BREED = 1,
    HUNT = 2,
    WOLF_LEVEL = 3,
};

template <>
struct EnumEntries<QuestType> {
    static constexpr std::array<std::pair<QuestType, std::string_view>, 4> entries = {{
        {QuestType::BATTLE, "BATTLE"},
        {QuestType::BREED, "BREED"},
        {QuestType::HUNT, "HUNT"},
        {QuestType::WOLF_LEVEL, "WOLF_LEVEL"},
    }};
};

// The one checked way from a saved number to a quest kind.
constexpr std::optional<QuestType> QuestTypeFromInt(int value) {
    if (value < static_cast<int>(QuestType::BATTLE) || value > static_cast<int>(QuestType::WOLF_LEVEL))
        return std::nullopt;
    return static_cast<QuestType>(value);
}

constexpr std::optional<QuestType> QuestTypeFromName(std::string_view name) {
    for (const auto& [type, typeName] : EnumEntries<QuestType>::entries)
        if (typeName == name) return type;
    return std::nullopt;
}

}  // namespace Kestrune
