/*
 * Freezes the world around a quick-time event and then waits for the hunt to finish. The script
 * pauses the event when it starts, slows time to a stop and lets the event go on, then listens for
 * the Normal state.
 */
#include "tutorial/frames/HuntKillFrame.h"

#include "qte/QTEHandlerMain.h"
#include "tutorial/frames/FrameSteps.h"

namespace Kestrune {

using namespace frame_steps;
using QTE::QTEHandler;
using QTE::QTEHandlerMain;

void HuntKillFrame::StartFrame() {
    engine::Ref<QTEHandlerMain> handler = qteHandler;
    frameProcesses.push_back(
        WaitOn<WaitForActionProcess>(static_cast<QTEHandler*>(qteHandler.Get()), &QTEHandler::EventStarted));
    frameProcesses.push_back(Action([handler] {
        if (auto* h = handler.Get()) h->PauseEvent();
    }));
    frameProcesses.push_back(Time(false, this));
    // Resumed after the time step, so the event runs on while the world is held.
    frameProcesses.push_back(Action([handler] {
        if (auto* h = handler.Get()) h->ResumeEvent();
    }));
    // The subscription is made when this step plays, so a Normal state entered earlier does not
    // count.
    frameProcesses.push_back(WaitOnHub<WaitForActionProcess>(
        [](ITutorialHub & hub) -> auto& { return hub.NormalStateInitiated(); }));
    TutorialEventFrame::StartFrame();
}

}  // namespace Kestrune
