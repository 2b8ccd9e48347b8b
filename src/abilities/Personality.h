#pragma once

#include <optional>
#include <string_view>

namespace Kestrune {

enum class Personality { Alpha = 0, Beta = 1, Hunter = 2, Omega = 3 };

// The one way from a saved integer to a personality; none for a value outside the enum.
constexpr std::optional<Personality> ToPersonality(int value) {
    if (value < 0 || value > static_cast<int>(Personality::Omega)) return std::nullopt;
    return static_cast<Personality>(value);
}

constexpr int ToInt(Personality personality) {
    return static_cast<int>(personality);
}

constexpr std::string_view PersonalityName(Personality personality) {
    switch (personality) {
        case Personality::Alpha:
            return "Alpha";
        case Personality::Beta:
            return "Beta";
        case Personality::Hunter:
            return "Hunter";
        case Personality::Omega:
            return "Omega";
    }
    return "Unknown";
}

}  // namespace Kestrune
