#pragma once

namespace kestrune_app {

class FrontEnd;

// The new player's road in `look`: the intro story's speaker and line, the first-run wizard's page
// and the name so far.
void InstallStory(FrontEnd& frontEnd);

}  // namespace kestrune_app
