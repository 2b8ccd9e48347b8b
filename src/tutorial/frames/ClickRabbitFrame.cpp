/*
 * Leads the player to tap an animal through two step classes of its own and a queue of small
 * actions. CameraArrivalProcess holds the queue until the camera has stopped travelling, and
 * FindRabbitProcess holds it until a rabbit exists, writing that rabbit into the frame's
 * arrowData. The hover step reads the target from there, so the search has to come before it. Time
 * stands still from then until prey is targeted.
 */
#include "tutorial/frames/ClickRabbitFrame.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "tutorial/frames/FrameSteps.h"
#include "ui/framework/PointingArrow.h"
#include "world/MainViewNavigator.h"
#include "world/PreyMonitor.h"

namespace Kestrune {

using namespace frame_steps;

namespace {

// Waits for the navigator's travel to its look-at target to end; with no travel under way (or a
// navigator switched off, whose travel never ends) there is nothing to wait for.
class CameraArrivalProcess : public IProcess {
public:
    explicit CameraArrivalProcess(MainViewNavigator* navigator) : navigator_(navigator) {}

    void Play() override {
        MainViewNavigator* navigator = navigator_.Get();
        if (!navigator || !navigator->IsActiveAndEnabled() || !navigator->MovingToTarget()) {
            RaiseFinished();
            return;
        }
        engine::Ref<MainViewNavigator> ref = navigator_;
        // The first subscription is for arrival, the second for a glide that is cancelled and so
        // does not arrive. Each gives an empty connection when the navigator has gone by the time
        // it subscribes.
        wait_ = std::make_shared<WaitForEventProcess>(
            [ref](WaitForEventProcess::Handler h) {
                auto* n = ref.Get();
                return n ? n->ReachedPosition.Subscribe(std::move(h)) : engine::Connection();
            },
            [ref](WaitForEventProcess::Handler h) {
                auto* n = ref.Get();
                return n ? n->GlideCancelled.Subscribe(std::move(h)) : engine::Connection();
            });
        // Held weakly because this step owns wait_, and wait_ keeps the callback: a shared pointer
        // here would form a cycle and neither object would be freed. The cast back is valid, as
        // the pointer was made from this very object.
        std::weak_ptr<IProcess> step = weak_from_this();
        wait_->SetFinished([step] {
            if (auto self = step.lock()) static_cast<CameraArrivalProcess*>(self.get())->RaiseFinished();
        });
        wait_->Play();
    }
    // wait_ is null before Play and when Play finished at once, and then there is nothing to pass
    // on.
    void ForceFinish() override {
        if (wait_) wait_->ForceFinish();
    }

private:
    engine::Ref<MainViewNavigator> navigator_;
    std::shared_ptr<WaitForEventProcess> wait_;
};

// Finishes once the world has a rabbit, handing it to the frame's arrow data.
class FindRabbitProcess : public IProcess {
public:
    FindRabbitProcess(ClickRabbitFrame* frame) : frame_(frame) {}

    // Looks once right away and starts polling only when that fails. The warning appears once per
    // Play because the poll calls Found and does not come back here.
    void Play() override {
        if (Found()) return;
        engine::Log::Warning("ClickRabbitFrame: no rabbit in the world to point at; waiting for one");
        ClickRabbitFrame* frame = frame_.Get();
        if (!frame) return;
        std::weak_ptr<IProcess> step = weak_from_this();
        poll_ = frame->StartRoutine(Poll(step));
    }
    // Only stops the poll: it neither sets a target nor raises the finish.
    void ForceFinish() override { poll_.Stop(); }

private:
    // Stores the target before raising the finish, since the steps that follow rely on it. A false
    // result has changed nothing, so the call can be repeated every frame.
    bool Found() {
        ClickRabbitFrame* frame = frame_.Get();
        engine::GameObject* rabbit = TutorialHub().ClosestHuntableAnimal(ClickRabbitFrame::RABBIT_TAG);
        if (!frame || !rabbit) return false;
        frame->arrowData.target = rabbit;
        RaiseFinished();
        return true;
    }
    // Waits a frame before its first look, because Play has just looked in this one. If a rabbit
    // appears before the third look, two looks fail and the third sets the target and ends the
    // routine. The weak pointer is locked anew each time, so the routine ends by itself once the
    // step is destroyed.
    static engine::Routine Poll(std::weak_ptr<IProcess> step) {
        for (;;) {
            co_await engine::NextFrame();
            auto self = step.lock();
            if (!self || static_cast<FindRabbitProcess*>(self.get())->Found()) co_return;
        }
    }

    engine::Ref<ClickRabbitFrame> frame_;
    engine::RoutineHandle poll_;
};

}  // namespace

void ClickRabbitFrame::StartFrame() {
    engine::Ref<PreyMonitor> prey = preyMonitor;
    engine::Ref<MainViewNavigator> navigator = mainViewNavigator;
    frameProcesses.push_back(Action([prey] {
        if (auto* p = prey.Get()) p->HideOverlays();
    }));
    frameProcesses.push_back(Action([navigator] {
        if (auto* n = navigator.Get()) n->canStopDrag = false;
    }));
    // The overlays are hidden before this step and shown after it, so they stay away while the
    // camera travels.
    frameProcesses.push_back(std::make_shared<CameraArrivalProcess>(mainViewNavigator.Get()));
    frameProcesses.push_back(Action([prey] {
        if (auto* p = prey.Get()) p->ShowOverlays();
    }));
    frameProcesses.push_back(std::make_shared<FindRabbitProcess>(this));
    // The hover reads the target the step before found, so it is made when it plays.
    engine::Ref<PointingArrow> pointer = arrow;
    // A rabbit that is gone by now means no hover, but the queue still goes on to the wait for a
    // tap.
    frameProcesses.push_back(Action([this, pointer] {
        if (PointingArrow* a = pointer.Get(); a && arrowData.target.Get())
            a->PerformHover3D(arrowData.target.Get(), arrowData.pointDir, arrowData.disFromTarget);
    }));
    // Comes after the search, so a search that has to wait for a rabbit runs while time is still
    // moving.
    frameProcesses.push_back(Time(false));
    frameProcesses.push_back(Action([prey] {
        if (auto* p = prey.Get()) p->TogglePreyFearBehaviour(true);
    }));
    frameProcesses.push_back(WaitOn<WaitForAnimalPreyAction>(preyMonitor.Get(), &PreyMonitor::PreyTargeted));
    frameProcesses.push_back(Action([pointer] {
        if (auto* a = pointer.Get()) a->Deactivate();
    }));
    frameProcesses.push_back(Time(true));
    TutorialEventFrame::StartFrame();
}

void ClickRabbitFrame::ForceEnd() {
    if (PointingArrow* a = arrow.Get()) a->Deactivate();
    TutorialEventFrame::ForceEnd();
}

}  // namespace Kestrune
