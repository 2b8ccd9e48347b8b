#pragma once

namespace kestrune_app {

class FrontEnd;

// Checks the treasure asset at start-up and adds the treasures of the main view to `look`: how many
// of the set are found, and each treasure on the screen with its kind and the point to touch (the
// wolf runs there and picks it up).
void InstallTreasures(FrontEnd& frontEnd);

}  // namespace kestrune_app
