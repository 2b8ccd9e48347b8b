/*
 * Builds one of two scripts from the habitat nearest the camera when the frame starts. Both open
 * with a message and a tap and both wait for NewWolfShown; between those, one turns wolf selection
 * on and points the arrow, the other animates a drag and frees the camera. The choice is made
 * once, while the steps are queued, so later camera movement does not change it.
 */
#include "tutorial/frames/SelectAdultWolfFrame.h"

#include "habitats/Habitat.h"
#include "habitats/HabitatCamera.h"
#include "habitats/HabitatUI.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/frames/FrameSteps.h"
#include "ui/framework/PointingArrow.h"
#include "wolves/roster/CharEntityID.h"

namespace Kestrune {

using namespace frame_steps;

void SelectAdultWolfFrame::StartFrame() {
    HabitatCamera* camera = habCamera.Get();
    Habitat* nearest = camera ? camera->NearestHabitat() : nullptr;
    // With no camera or no nearest habitat the id falls back to 0, which picks the tap script. Ids
    // 0 and 1 give a tap, 2 and above a drag.
    const int habitatId = nearest ? nearest->SelectedWolfID().habitatID : 0;
    const bool tap = habitatId < TAP_HABITATS;

    // The queued actions run later, so they capture references and test them again then instead of
    // keeping raw pointers.
    engine::Ref<HabitatUI> screen = habitatUI;
    engine::Ref<HabitatCamera> cameraRef = habCamera;
    engine::Ref<PointingArrow> pointer = arrow;
    frameProcesses.push_back(ShowMessage(tutorialDialogue.Get(), dialogueData));
    frameProcesses.push_back(WaitForTap(this));
    frameProcesses.push_back(HideMessage(tutorialDialogue.Get(), this));
    if (tap) {
        frameProcesses.push_back(Action([screen] {
            if (auto* s = screen.Get()) s->ToggleCharacterSelection(true);
        }));
        frameProcesses.push_back(ShowArrow(arrow.Get(), arrowData));
    } else {
        const engine::Vector3 from = dragFrom, to = dragTo;
        frameProcesses.push_back(Action([pointer, from, to] {
            if (auto* a = pointer.Get()) a->PerformDragAnimation(from, to, {0, 1, 0});
        }));
        frameProcesses.push_back(Action([cameraRef] {
            if (auto* c = cameraRef.Get()) c->ToggleDragMovement(true);
        }));
    }
    frameProcesses.push_back(
        WaitOn<WaitForAdultSelectedActionProcess>(habitatUI.Get(), &HabitatUI::NewWolfShown));
    // Both controls are switched off whichever branch ran; the one that was not turned on is
    // simply set off again.
    frameProcesses.push_back(Action([screen] {
        if (auto* s = screen.Get()) s->ToggleCharacterSelection(false);
    }));
    frameProcesses.push_back(Action([cameraRef] {
        if (auto* c = cameraRef.Get()) c->ToggleDragMovement(false);
    }));
    TutorialEventFrame::StartFrame();
}

// A skip gives back selection and dragging whatever step was reached, before the base call stops
// the running step and raises FrameEnded.
void SelectAdultWolfFrame::ForceEnd() {
    if (TutorialDialogue* dialogue = tutorialDialogue.Get()) dialogue->Hide();
    if (PointingArrow* a = arrow.Get()) a->Deactivate();
    if (HabitatUI* screen = habitatUI.Get()) screen->ToggleCharacterSelection(true);
    if (HabitatCamera* camera = habCamera.Get()) camera->ToggleDragMovement(true);
    TutorialEventFrame::ForceEnd();
}

}  // namespace Kestrune
