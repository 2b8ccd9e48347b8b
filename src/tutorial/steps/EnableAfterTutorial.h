#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Kestrune {

class ButtonChecks;
class TutorialEvent;

// Holds a set of buttons back until the main tutorial is complete ("TutorialIsComplete"), then
// releases them for the rest of the scene. Polls every 2 s of game time while it waits.
class EnableAfterTutorial : public engine::Component {
public:
    static constexpr float POLL_SECONDS = 2.0f;

    std::vector<engine::Ref<ButtonChecks>> uiElementsToEnable;

    void OnEnable() override;
    void OnBegin() override;

    static bool TutorialIsNotRunning();
    void EnableUIElements();

private:
    engine::Routine CheckIfTutorialFinished();
};

// Starts its tutorial event when its object begins, whatever an earlier run left.
class WolfEvoEventTutorialController : public engine::Component {
public:
    engine::Ref<TutorialEvent> tutorialEvent;

    void OnBegin() override;
};

}  // namespace Kestrune
