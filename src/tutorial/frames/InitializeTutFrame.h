#pragma once

#include "engine/Object.h"
#include "tutorial/steps/TutorialEventFrame.h"

namespace engine {
class TouchCamera;
}

namespace Kestrune {

class BattleOverlayManager;
class MainViewNavigator;
class PreyMonitor;
class UIOverlayDisplayer;
class UIParentToggler;

// Locks the main scene down as a tutorial starts: the chest-slot strip goes at once, the camera
// controls, name labels and prey fear half a second of game time later. The chest slots and the
// reward screen's VIP panel are reached through the tutorial hub.
class InitializeTutFrame : public TutorialEventFrame {
public:
    static constexpr float LOCK_DELAY = 0.5f;

    engine::Ref<UIParentToggler> uiParentToggler;
    engine::Ref<BattleOverlayManager> battleOverlayManager;
    engine::Ref<MainViewNavigator> nav;
    engine::Ref<UIOverlayDisplayer> uiOverlayDisplayer;
    engine::Ref<engine::TouchCamera> touchCam;
    engine::Ref<PreyMonitor> preyMonitor;

    void StartFrame() override;
};

}  // namespace Kestrune
