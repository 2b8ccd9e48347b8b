#pragma once

namespace engine {
class Engine;
}

namespace kestrune_app {

class FrontEnd;

// The running tutorial's lines in `look`: the event, frame and step, the speech panel, and what
// the arrow shows.
void InstallTutorial(FrontEnd& frontEnd);
// A running tutorial's step waits for a touch anywhere on the screen, so a touch on nothing counts.
bool TutorialWaitsForTouch(engine::Engine& engine);

}  // namespace kestrune_app
