#pragma once

#include "engine/Object.h"
#include "tutorial/steps/TutorialEventFrame.h"
#include "tutorial/steps/TutorialProcesses.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

class HabitatView;
class PointingArrow;
class TutorialDialogue;
class UIParent;

// Leads the player into the habitat screen; the arrow stays on its target for the next frame.
class FeedButtonFrame : public TutorialEventFrame {
public:
    engine::Ref<HabitatView> habitatView;
    TutorialDialogueData feedButtonDialogueData;
    PointingArrowData feedButtonPointArrowData;
    engine::Ref<TutorialDialogue> tutorialDialogue;
    engine::Ref<PointingArrow> arrow;
    engine::Ref<engine::ui::Button> habitatButton;
    engine::Ref<UIParent> habitatButtonParent;

    void StartFrame() override;
    void ForceEnd() override;
};

}  // namespace Kestrune
