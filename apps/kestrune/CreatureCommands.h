#pragma once

namespace kestrune_app {

class FrontEnd;

// `look` lists the creatures near the player's wolf (kind, state, distance and the overlay to tap) and
// the territories still locked with the level that opens each.
void InstallCreatures(FrontEnd& frontEnd);

}  // namespace kestrune_app
