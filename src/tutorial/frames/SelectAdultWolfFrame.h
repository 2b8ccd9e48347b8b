#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "tutorial/steps/TutorialEventFrame.h"
#include "tutorial/steps/TutorialProcesses.h"

namespace Kestrune {

class HabitatCamera;
class HabitatUI;
class PointingArrow;
class TutorialDialogue;

// Has the player bring an adult wolf onto the screen: with the camera at one of the first two
// habitats by tapping a wolf, further along by dragging the camera (the arrow replays the drag).
class SelectAdultWolfFrame : public TutorialEventFrame {
public:
    // Habitats below this id are on screen at the start, so a tap reaches their wolves.
    static constexpr int TAP_HABITATS = 2;

    TutorialDialogueData dialogueData;
    PointingArrowData arrowData;
    engine::Ref<TutorialDialogue> tutorialDialogue;
    engine::Ref<PointingArrow> arrow;
    engine::Ref<HabitatUI> habitatUI;
    engine::Ref<HabitatCamera> habCamera;
    engine::Vector3 dragFrom{0, 0, 0};
    engine::Vector3 dragTo{0, 0, 0};

    void StartFrame() override;
    void ForceEnd() override;
};

}  // namespace Kestrune
