#pragma once

#include <string_view>

namespace Kestrune {

// The player's age answer from the first-run wizard. Everything that hides content from young players
// asks here, so a player who never answered counts as under 13.
class PlayerAge {
public:
    static constexpr std::string_view OVER_13_KEY = "PlayerOver13";

    PlayerAge() = delete;

    // False when the player said 12 or under, or never answered.
    static bool IsOver13();
    static bool Answered();
};

}  // namespace Kestrune
