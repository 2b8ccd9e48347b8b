#pragma once

namespace kestrune_app {

class FrontEnd;

// The exchange offers (a broken asset stops the start) and the loyalty and daily-drop line of `look`.
void InstallRewards(FrontEnd& frontEnd);

}  // namespace kestrune_app
