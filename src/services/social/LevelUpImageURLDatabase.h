#pragma once

#include <array>
#include <string>

// The level-up pictures shared on a level-up, by player level. Entry 0 is "null" (no link: level 0
// shares nothing); entries 1 to 47 point at the seven pictures of the settings in the fixed order.
class LevelUpImageURLDatabase {
public:
    static constexpr int ENTRY_COUNT = 48;
    // The picture (1 to 7) each entry shows; 0: none.
    static constexpr std::array<int, ENTRY_COUNT> PICTURE_OF_ENTRY = {
        0, 1, 1, 2, 3, 4, 5, 6, 7,  // 0 to 8
        1, 2, 3, 4, 5, 6, 7,        // 9 to 15
        1, 2, 3, 4, 5, 6, 7,        // 16 to 22
        1, 2, 3, 4, 5, 6, 7,        // 23 to 29
        1, 2, 3, 4, 5, 6, 7,        // 30 to 36
        1, 2, 3, 4, 5, 6, 7,        // 37 to 43
        4, 5, 6, 7,                 // 44 to 47
    };

    // The entry for a level: "null" for level 0, a level outside the table or a picture the settings
    // do not name.
    static std::string ImageUrl(int level);
};
