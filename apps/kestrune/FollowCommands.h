#pragma once

namespace kestrune_app {

class FrontEnd;

// Adds `follow` (the camera glides to the player's wolf and the follow view opens) and the follow
// camera's line in `look`.
void InstallFollow(FrontEnd& frontEnd);

}  // namespace kestrune_app
