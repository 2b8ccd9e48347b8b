#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace Kestrune {

class StartGUICallerScript;
class TutorialEventHolder;

// The main scene's two analytics loggers. Made before the game states, so they listen before the
// storyboard's entry tells of the intro; wired last, once every source exists.
engine::GameObject* CreateAnalyticsLoggers();
void WireAnalyticsLoggers(engine::GameObject* loggers, const TutorialEventHolder* tutorials);
// "Start" has loggers of its own, which hear only the first-run wizard's age answer.
void WireWizardAnswer(engine::GameObject* loggers, StartGUICallerScript* wizard);

}  // namespace Kestrune
