#pragma once

#include <array>
#include <vector>

#include "services/social/GamePromoInfo.h"

namespace Kestrune {

// The games the promotion tab advertises, in display order. Names and pictures are ours; the store
// links come from the settings (two per game, in this order).
class MoreGamesData {
public:
    MoreGamesData() = delete;

    struct Game {
        const char* title;
        const char* shortName;
    };
    static constexpr std::array<Game, 3> GAMES = {{
        {"Stallion Run", "stallionrun"},
        {"Fox Den", "foxden"},
        {"Bear Peak", "bearpeak"},
    }};

    // The records, with the links the settings give now (an absent link is empty).
    static std::vector<GamePromoInfo> Games();
};

}  // namespace Kestrune
