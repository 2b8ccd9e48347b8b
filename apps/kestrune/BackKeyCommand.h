#pragma once

namespace kestrune_app {

class FrontEnd;

// `back`: the device's back key. When the game answers it by quitting, the run ends as `quit` does.
void InstallBackKey(FrontEnd& frontEnd);

}  // namespace kestrune_app
