/*
 * Teaches the quick-time part of a hunt by freezing the game at chosen moments. StartFrame queues
 * one long script: wait for hunt mode, wait for the event to start, then three rounds that pause
 * the event, stop time and wait for a tap. The first two rounds show a message and set the event
 * and time going again, while the last two follow the slide bar reaching its target and report a
 * success. Beside the script, a subscription to the Normal state can end the frame with fallback
 * until the last step removes it.
 */
#include "tutorial/frames/HuntChaseFrame.h"

#include "qte/QTEHandlerMain.h"
#include "qte/QuickTimeEventScriptiable.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/frames/FrameSteps.h"
#include "ui/framework/UIOverlayDisplayer.h"

namespace Kestrune {

using namespace frame_steps;
using QTE::QTEHandler;
using QTE::QTEHandlerMain;

namespace {

// The slide bar of the handler's quick-time event that runs when the step plays.
std::shared_ptr<WaitForActionProcess> WaitForSlideBarTarget(engine::Ref<QTEHandlerMain> handler) {
    // The current event is looked up inside the lambda, when the step plays, because StartFrame
    // runs before the hunt has begun. Each call builds a new step, so the second slide-bar wait
    // looks the event up afresh. With no handler or no running event the connection is empty.
    return std::make_shared<WaitForActionProcess>([handler](WaitForActionProcess::Handler h) {
        QTEHandlerMain* qte = handler.Get();
        if (!qte || !qte->currentQTE) return engine::Connection();
        return qte->currentQTE->ReachedSlideBarTarget.Subscribe(std::move(h));
    });
}

}  // namespace

void HuntChaseFrame::StartFrame() {
    // Subscribed directly and not as a step, so leaving the hunt is noticed whichever step is
    // waiting at that moment.
    EndFrameHandler = TutorialHub().NormalStateInitiated().Subscribe([this] { EndFrame(true); });
    if (UIOverlayDisplayer* labels = uiOverlayDisplayer.Get()) labels->ShowUIOverlays();
    TutorialHub().SetDisableQuestNotification(false);

    engine::Ref<QTEHandlerMain> handler = qteHandler;
    engine::Ref<UIOverlayDisplayer> labels = uiOverlayDisplayer;
    auto pause = [handler] {
        if (auto* h = handler.Get()) h->PauseEvent();
    };
    auto resume = [handler] {
        if (auto* h = handler.Get()) h->ResumeEvent();
    };
    auto success = [handler] {
        if (auto* h = handler.Get()) h->TutorialShowSuccess();
    };
    TutorialDialogue* dialogue = tutorialDialogue.Get();
    // The explicit auto& return matters: plain auto would drop the reference, and the step would
    // not subscribe to the hub's own event. This step type differs from the other waits because
    // the event passes the prey along.
    frameProcesses.push_back(WaitOnHub<WaitForAnimalPreyAction>(
        [](ITutorialHub & hub) -> auto& { return hub.HuntModeInitiated(); }));
    // WaitOn deduces its object type from both arguments, so the handler is cast to the base class
    // that the member pointer names; without the cast the two deductions would disagree. A null
    // handler stays null through the cast.
    frameProcesses.push_back(
        WaitOn<WaitForActionProcess>(static_cast<QTEHandler*>(qteHandler.Get()), &QTEHandler::EventStarted));
    frameProcesses.push_back(Action(pause));
    // Passing the frame as runner makes time glide to a stop over 1 s of real time. The quick-time
    // event is paused one step earlier, so it is already held while time is still slowing.
    frameProcesses.push_back(Time(false, this));
    frameProcesses.push_back(ShowMessage(dialogue, startHuntDialogData));
    frameProcesses.push_back(WaitForTap(this));
    frameProcesses.push_back(HideMessage(dialogue, this));
    frameProcesses.push_back(Time(true, this));
    frameProcesses.push_back(Action(resume));
    frameProcesses.push_back(WaitForSlideBarTarget(handler));
    frameProcesses.push_back(Action(pause));
    frameProcesses.push_back(Time(false, this));
    frameProcesses.push_back(ShowMessage(dialogue, qteHuntDialogData));
    frameProcesses.push_back(WaitForTap(this));
    // Success is reported while the event is still paused; the event resumes only after the
    // message has been told to close and time to run.
    frameProcesses.push_back(Action(success));
    frameProcesses.push_back(HideMessage(dialogue, this));
    frameProcesses.push_back(Time(true, this));
    frameProcesses.push_back(Action(resume));
    frameProcesses.push_back(WaitForSlideBarTarget(handler));
    frameProcesses.push_back(Action(pause));
    frameProcesses.push_back(Time(false, this));
    frameProcesses.push_back(WaitForTap(this));
    frameProcesses.push_back(Action(success));
    frameProcesses.push_back(Action([labels] {
        if (auto* l = labels.Get()) l->HideUIOverlays();
    }));
    // From here on a return to the Normal state is no longer taken as a failed hunt, so it does
    // not trigger the fallback.
    frameProcesses.push_back(Action([this] { EndFrameHandler.Disconnect(); }));
    TutorialEventFrame::StartFrame();
}

void HuntChaseFrame::EndFrame(bool fallback) {
    // Covers the ends that come before the script's last step, such as the fallback itself.
    EndFrameHandler.Disconnect();
    TutorialEventFrame::EndFrame(fallback);
}

void HuntChaseFrame::ForceEnd() {
    // The quick-time event takes taps again after a skip.
    if (QTEHandlerMain* handler = qteHandler.Get()) handler->ResumeEvent();
    if (TutorialDialogue* dialogue = tutorialDialogue.Get()) dialogue->Hide();
    TutorialEventFrame::ForceEnd();
}

}  // namespace Kestrune
