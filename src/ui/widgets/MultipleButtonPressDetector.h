#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

// Raises MultipleClicksDetected when its button is pressed numClicksToDetect times within
// clickNumResetTime of the first press; more presses in the same window raise nothing. The window
// counts real time, so it still closes while the game is paused (time scale 0).
class MultipleButtonPressDetector : public engine::Component {
public:
    engine::Ref<engine::ui::Button> uiButton;
    int numClicks = 0;
    int numClicksToDetect = 3;
    float clickNumResetTime = 0.5f;
    bool timerRunning = false;
    float currentTime = 0;

    engine::Event<MultipleButtonPressDetector> MultipleClicksDetected;

    void IncrementNumClicks();

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
};

}  // namespace Kestrune
