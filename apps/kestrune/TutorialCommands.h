#pragma once

#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace kestrune_app {

class FrontEnd;

// The running tutorial's lines in `look`: the event, frame and step, the speech panel, what the
// arrow shows and the button it leaves on, and the buttons held back until the main tutorial is over.
void InstallTutorial(FrontEnd& frontEnd);
// A running tutorial's step waits for a touch anywhere on the screen, so a touch on nothing counts.
bool TutorialWaitsForTouch(engine::Engine& engine);
// Why a tap on `object` is refused while a tutorial gate holds it (or the button it is part of)
// back; empty when nothing holds it.
std::string HeldBackByTutorial(engine::Engine& engine, const engine::GameObject& object);

}  // namespace kestrune_app
