#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Kestrune {

// Ready-made names: a three-part player name for a player without one, and single names for wolves.
// The lists keep their repeats on purpose: a repeated name is simply more likely to be drawn.
class FixedPlayerNames {
public:
    FixedPlayerNames() = delete;

    // clang-format off

    static constexpr std::array<std::string_view, 48> fixedNames1 = {
        "Hercules", "Alpha", "Chronos", "Omen", "Akira", "Scar", "Silver", "Midnight",
        "Thunder", "Buster", "Excalibur", "Vapor", "Blaze", "Diablo", "Striker", "Cloe",
        "Nightmare", "Mysti", "Violet", "Xena", "Winter", "Destiny", "Angel", "Brutus",
        "Echo", "Dodger", "Faith", "Alexis", "Jasmine", "Hope", "Outlaw", "Bandit",
        "Buster", "Timber", "Comet", "Hawkeye", "Grace", "Maximus", "Courage", "Phantom",
        "Brutus", "Myst", "Striker", "Samara", "Nero", "Snowy", "Obsidian", "Akira",
    };

    static constexpr std::array<std::string_view, 41> fixedNames2 = {
        "Willow", "Charm", "Star", "Black", "Blue", "Brave", "Silver", "Destiny",
        "Fiery", "Fire", "Flaming", "Smoke", "Forest", "Max", "Silver", "Hidden",
        "Little", "Magic", "Mystic", "Outlaw", "Buster", "Echo", "Patriot", "Red",
        "Star", "Secret", "Vapor", "Shadow", "Enigma", "Grace", "Snow", "Mercy",
        "Wild", "Storm", "Nova", "Alpha", "Beta", "Omega", "Quick", "Stormy",
        "Dragon",
    };

    static constexpr std::array<std::string_view, 58> fixedNames3 = {
        "Bandit", "Ash", "Striker", "Razor", "Ace", "Wolf", "Rover", "Ice",
        "Athena", "Shadow", "Dodger", "Paws", "Blaze", "Phoenix", "Maple", "Amber",
        "Star", "Alexia", "Diamond", "Dawn", "Eagle", "Hawk", "Faith", "Flame",
        "Forever", "Fortune", "Fox", "Echo", "Freedom", "Wild", "Fury", "Titan",
        "Glow", "Gold", "Heart", "Nyx", "Crystal", "Knight", "Ghost", "Melody",
        "Mint", "Miracle", "Menace", "Passion", "Pheonix", "King", "Rain", "Ring",
        "Ripples", "Rising", "Runner", "Star", "Whisper", "Rebel", "Phantom", "Titan",
        "Thunder", "Comet",
    };

    // clang-format on

    static constexpr int SINGLE_NAME_COUNT = 48 + 41 + 58;

    // Pick 1 + " " + pick 2 + "-" + pick 3, each a uniform pick from its list ("Alpha Star-Wolf").
    static std::string GetRandomName();
    // One uniform pick over all three lists taken end to end.
    static std::string GetRandomSingleName();
    // The entry at `index` of the three lists taken end to end; indices outside read the nearest end.
    static std::string_view SingleNameAt(int index);
};

}  // namespace Kestrune
