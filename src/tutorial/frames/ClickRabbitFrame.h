#pragma once

#include "engine/Object.h"
#include "tutorial/steps/TutorialEventFrame.h"
#include "tutorial/steps/TutorialProcesses.h"

namespace Kestrune {

class MainViewNavigator;
class PointingArrow;
class PreyMonitor;

// Once the camera has arrived, stops the world, hovers the arrow over the nearest rabbit and waits
// for a tap on any prey. With no rabbit in the world it waits (logged once) until one respawns.
class ClickRabbitFrame : public TutorialEventFrame {
public:
    static constexpr const char* RABBIT_TAG = "Rabbit";

    engine::Ref<MainViewNavigator> mainViewNavigator;
    engine::Ref<PreyMonitor> preyMonitor;
    PointingArrowData arrowData;
    engine::Ref<PointingArrow> arrow;

    void StartFrame() override;
    void ForceEnd() override;
};

}  // namespace Kestrune
