#pragma once

namespace kestrune_app {

class FrontEnd;

// What the player sees and presses: the `view` field and the rendered screen (with any popup and the
// toast while it is up) in `look`, and `tap PATH`.
void InstallUI(FrontEnd& frontEnd);

}  // namespace kestrune_app
