#pragma once

#include <string>

namespace kestrune_app {

class FrontEnd;

// Where the player's wolf stands and what it does, or empty without one.
std::string DescribePlayerWolf();
// Adds `touch X Y` (a screen point on the world) and the wolf's line in `look`.
void InstallWorld(FrontEnd& frontEnd);

}  // namespace kestrune_app
