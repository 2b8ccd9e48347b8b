#pragma once

#include "engine/Object.h"
#include "tutorial/steps/TutorialEventFrame.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

class TutorialEvent;

// Shows or hides the tutorial's skip button and wires it to the skip. It marks the tutorial
// complete as it starts, so a player who quits after it carries on instead of losing the save.
class ToggleTutorialFrame : public TutorialEventFrame {
public:
    engine::Ref<engine::ui::Button> skipButton;
    engine::Ref<TutorialEvent> tutorial;
    bool toggle = true;

    void StartFrame() override;
    void EndFrame(bool fallback) override;
    void ForceEnd() override;
};

}  // namespace Kestrune
