#pragma once

namespace kestrune_app {

class FrontEnd;

// The commands the habitat screen is played with: `view NAME` (switch screens through the UI
// manager), `type PATH TEXT`, `drag X1 Y1 X2 Y2` (a widget, else the enabled touch camera) and
// `touch X Y` (a tap at a screen point).
void InstallHabitatCommands(FrontEnd& frontEnd);

}  // namespace kestrune_app
