#pragma once

namespace kestrune_app {

class FrontEnd;

// The playing cutscene in `look`: its name, time and length, and the speaker and the line as typed so
// far. The cutscene assets are checked at start. `touch` finishes a line or goes on, the skip button
// is tapped by its path.
void InstallCutscenes(FrontEnd& frontEnd);

}  // namespace kestrune_app
