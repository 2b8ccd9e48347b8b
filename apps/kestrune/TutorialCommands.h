#pragma once

namespace kestrune_app {

class FrontEnd;

// The running tutorial's lines in `look`: the event, frame and step, the speech panel, and what
// the arrow shows.
void InstallTutorial(FrontEnd& frontEnd);

}  // namespace kestrune_app
