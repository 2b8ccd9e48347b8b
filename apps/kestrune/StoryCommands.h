#pragma once

namespace kestrune_app {

class FrontEnd;

// The first-run wizard in `look`: its page and the name so far.
void InstallStory(FrontEnd& frontEnd);

}  // namespace kestrune_app
