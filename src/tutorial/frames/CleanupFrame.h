#pragma once

#include <vector>

#include "engine/Object.h"
#include "tutorial/steps/TutorialEventFrame.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

class BattleAI;
class BattleOverlayManager;
class CurrencyUIManager;
class MainSceneUIManager;
class MainViewNavigator;
class PreyMonitor;
class UIParentToggler;

// The tutorial's cleanup: runs after the last frame and after a skip and gives back what the frames
// took (normal speed, the navigator, panel groups, quest and currency buttons, the opponent, prey
// fear), then shows the Main screen again.
class CleanupFrame : public TutorialEventFrame {
public:
    engine::Ref<BattleOverlayManager> battleOverlayManager;
    engine::Ref<MainSceneUIManager> mainSceneUIManager;
    engine::Ref<UIParentToggler> parentToggler;
    engine::Ref<MainViewNavigator> mainViewNav;
    engine::Ref<engine::ui::Button> skipButton;
    engine::Ref<BattleAI> battleAI;
    engine::Ref<PreyMonitor> preyMonitor;
    engine::Ref<CurrencyUIManager> currencyUIManager;
    std::vector<engine::Ref<engine::ui::Button>> buttonsToReEnable;

    void StartFrame() override;
};

}  // namespace Kestrune
