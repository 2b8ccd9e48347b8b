#pragma once

#include <optional>
#include <string_view>

namespace Kestrune {

// The thirteen main-scene screens.
enum class ViewNames {
    Main = 0,
    Habitat = 1,
    Follow = 2,
    Breed = 3,
    Shop = 4,
    MainToggle = 5,
    FollowToggle = 6,
    ShopEntry = 7,
    ChestContentView = 8,
    EvolutionView = 9,
    NewSkillView = 10,
    ChaseView = 11,
    CharacterTransformationView = 12,
};

inline constexpr int VIEW_NAMES_COUNT = 13;

// The one way from an integer (editor data, a command) to a screen name; none outside the enum.
constexpr std::optional<ViewNames> ToViewNames(int value) {
    if (value < 0 || value >= VIEW_NAMES_COUNT) return std::nullopt;
    return static_cast<ViewNames>(value);
}

constexpr std::string_view ViewNamesText(ViewNames name) {
    constexpr std::string_view NAMES[VIEW_NAMES_COUNT] = {
        "Main",
        "Habitat",
        "Follow",
        "Breed",
        "Shop",
        "MainToggle",
        "FollowToggle",
        "ShopEntry",
        "ChestContentView",
        "EvolutionView",
        "NewSkillView",
        "ChaseView",
        "CharacterTransformationView",
    };
    const int index = static_cast<int>(name);
    return index >= 0 && index < VIEW_NAMES_COUNT ? NAMES[index] : std::string_view("?");
}

}  // namespace Kestrune
