#pragma once

namespace Kestrune {

class EnableAfterTutorial;

// The Main screen's buttons that share a panel group with one the main tutorial leads the player to
// (the menu, the habitats), so that they would come up with it: held back until the tutorial is over.
inline constexpr const char* MAIN_SCREEN_BUTTONS_HELD_BACK[] = {
    "Screens/Main/Panels/MoreGamesButton",
    "Screens/Main/BottomLeft/ShopButton",
};

// The gate over them; built once the Main screen's buttons exist.
EnableAfterTutorial* BuildMainScreenTutorialGate();

}  // namespace Kestrune
