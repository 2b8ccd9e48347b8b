/*
 * Points a throbbing arrow at a target and shows a message until the gem amount changes or a timer
 * finishes. StartFrame locks camera dragging, listens to the timer and queues the steps before
 * handing over to the base class. The timer bypasses the queue and goes straight to ForceEnd,
 * which clears the arrow and message that the remaining steps would have dealt with.
 */
#include "tutorial/frames/GemPurchaseFrame.h"

#include "habitats/HabitatCamera.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/frames/FrameSteps.h"
#include "ui/framework/PointingArrow.h"
#include "ui/widgets/TimeDelayUI.h"
#include "wolves/currencies/Supply.h"

namespace Kestrune {

using namespace frame_steps;

void GemPurchaseFrame::StartFrame() {
    if (HabitatCamera* camera = habitatCamera.Get()) camera->ToggleDragMovement(false);
    if (TimeDelayUI* timer = timeDelay.Get())
        timeDelayFinished_ = timer->TimeDelayFinished.Subscribe([this] { ForceEnd(); });

    // The steps play later, when the arrow may be gone, so they capture a Ref and look the arrow
    // up again instead of keeping a raw pointer.
    engine::Ref<PointingArrow> pointer = arrow;
    frameProcesses.push_back(ShowArrow(arrow.Get(), arrowData));
    frameProcesses.push_back(Action([pointer] {
        if (auto* a = pointer.Get()) a->Throb(true);
    }));
    frameProcesses.push_back(ShowMessage(tutorialDialogue.Get(), dialogueData));
    // A raw pointer is enough here because the supply outlives the frame. With no supply set, the
    // step gets an empty connection and hears no change of amount.
    Supply* gems = gemSupply;
    frameProcesses.push_back(
        std::make_shared<WaitForSupplyChangeEventProcess>([gems](WaitForSupplyChangeEventProcess::Handler h) {
            return gems ? gems->AmountChanged.Subscribe(std::move(h)) : engine::Connection();
        }));
    frameProcesses.push_back(HideMessage(tutorialDialogue.Get(), this));
    frameProcesses.push_back(Action([pointer] {
        if (auto* a = pointer.Get()) a->StopThrob();
    }));
    TutorialEventFrame::StartFrame();
}

void GemPurchaseFrame::EndFrame(bool fallback) {
    // Dropped before the base class ends the frame, so a timer that finishes later cannot
    // force-end a frame that is already over.
    timeDelayFinished_.Disconnect();
    TutorialEventFrame::EndFrame(fallback);
}

void GemPurchaseFrame::ForceEnd() {
    if (PointingArrow* a = arrow.Get()) a->Deactivate();
    if (TutorialDialogue* dialogue = tutorialDialogue.Get()) dialogue->Hide();
    // The habitat camera drags again, whichever way the frame ends early.
    if (HabitatCamera* camera = habitatCamera.Get()) camera->ToggleDragMovement(true);
    TutorialEventFrame::ForceEnd();
}

}  // namespace Kestrune
