#pragma once

namespace kestrune_app {

class FrontEnd;

// Developer mode from --developer (never saved), `console TEXT` (types a line into the developer
// console), `key NAME` (presses a key) and the console's line in `look`.
void InstallDeveloper(FrontEnd& frontEnd);

}  // namespace kestrune_app
