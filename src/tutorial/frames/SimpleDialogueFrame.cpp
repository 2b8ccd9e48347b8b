/*
 * Plays a fixed script: lock camera drag and wolf selection, show the message, wait for a tap,
 * close the message. The locks are steps themselves, so they take hold only when the base
 * StartFrame runs the list, ahead of the message. A normal end leaves both locks in place for
 * whatever frame follows, while ForceEnd releases them.
 */
#include "tutorial/frames/SimpleDialogueFrame.h"

#include "habitats/HabitatCamera.h"
#include "habitats/HabitatUI.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/frames/FrameSteps.h"

namespace Kestrune {

using namespace frame_steps;

void SimpleDialogueFrame::StartFrame() {
    engine::Ref<HabitatCamera> camera = habitatCamera;
    engine::Ref<HabitatUI> screen = habitatUI;
    frameProcesses.push_back(Action([camera] {
        if (auto* c = camera.Get()) c->ToggleDragMovement(false);
    }));
    frameProcesses.push_back(Action([screen] {
        if (auto* s = screen.Get()) s->ToggleCharacterSelection(false);
    }));
    frameProcesses.push_back(ShowMessage(tutorialDialogue.Get(), dialogueData));
    frameProcesses.push_back(WaitForTap(this));
    // The frame is passed as the component that runs the delay after closing.
    frameProcesses.push_back(HideMessage(tutorialDialogue.Get(), this));
    TutorialEventFrame::StartFrame();
}

void SimpleDialogueFrame::ForceEnd() {
    if (TutorialDialogue* dialogue = tutorialDialogue.Get()) dialogue->Hide();
    // A skipped tutorial leaves the habitat usable.
    if (HabitatCamera* camera = habitatCamera.Get()) camera->ToggleDragMovement(true);
    if (HabitatUI* screen = habitatUI.Get()) screen->ToggleCharacterSelection(true);
    TutorialEventFrame::ForceEnd();
}

}  // namespace Kestrune
