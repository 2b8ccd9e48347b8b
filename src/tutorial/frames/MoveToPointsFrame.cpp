/*
 * Shows a message, places a marker in the world and waits for the player's wolf to reach it.
 * StartFrame queues the script, and one of its steps calls CreateMoveToPoint and stores the result
 * in moveToPoint. The later steps read that member when they play, so the creating step must stay
 * ahead of them. Reaching the marker both hides the arrow and completes the last step, through
 * separate subscriptions to the same event.
 */
#include "tutorial/frames/MoveToPointsFrame.h"

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/camera/TouchCamera.h"
#include "tutorial/frames/ExplodingWaypoint.h"
#include "tutorial/frames/FrameSteps.h"
#include "ui/framework/PointingArrow.h"
#include "world/MainViewNavigator.h"

namespace Kestrune {

using namespace frame_steps;

// Builds the marker under the given parent, hovers the arrow over it and tells it which wolf to
// watch. Returns null, after logging, when no object was made or it lacks the component;
// StartFrame's later steps then skip the camera move and get an empty connection to wait on.
ExplodingWaypoint* MoveToPointsFrame::CreateMoveToPoint(engine::GameObject* parent) {
    engine::GameObject* marker = engine::Prefabs::Instantiate(MoveToPointEffectTut, parent);
    ExplodingWaypoint* waypoint = marker ? marker->GetComponent<ExplodingWaypoint>() : nullptr;
    if (!waypoint) {
        engine::Log::Error("MoveToPointsFrame: the marker template \"" + MoveToPointEffectTut +
                           "\" carries no ExplodingWaypoint");
        return nullptr;
    }
    // Zero in local space puts the marker exactly on its parent, which is point1 when called from
    // StartFrame.
    marker->transform.SetLocalPosition({0, 0, 0});
    PointingArrow* pointer = arrow.Get();
    if (pointer) pointer->PerformHover3D(marker, {0, -1, 0}, 0.2f);
    // The limit is a squared distance: a wolf 3 units off on one axis and 4 on another gives 9 +
    // 16 = 25, which is 5 units away. The wolf is looked up once, as the marker is made.
    waypoint->Initialize(TutorialHub().CurrentWolf(), REACH_DISTANCE_SQUARED);
    // The arrow goes first and only once; the entry then takes itself off.
    const auto key = reinterpret_cast<std::uintptr_t>(this);
    engine::Ref<PointingArrow> arrowRef = pointer;
    // The frame's address serves purely as a key to remove this entry by; the handler itself
    // captures the arrow and not the frame.
    waypoint->Reached
        .SubscribeKeyed(key,
                        [arrowRef] {
                            if (auto* a = arrowRef.Get()) a->Deactivate();
                        })
        .Release();
    engine::Ref<ExplodingWaypoint> self = waypoint;
    // Added second so that it runs after the arrow is hidden. Once the keyed entry is gone, a
    // repeated Reached leaves the arrow alone, even if something else is using it by then.
    waypoint->Reached
        .Subscribe([self, key] {
            if (auto* w = self.Get()) w->Reached.UnsubscribeKey(key);
        })
        .Release();
    return waypoint;
}

void MoveToPointsFrame::StartFrame() {
    if (MainViewNavigator* navigator = mainViewNavigator.Get()) navigator->SetEnabled(false);
    engine::Ref<engine::TouchCamera> camera = touchCam;
    engine::Ref<MainViewNavigator> navigator = mainViewNavigator;
    frameProcesses.push_back(ShowMessage(tutorialDialogue.Get(), dialogueData));
    // Keeps a tap made in the first half second from dismissing the message, as the step that
    // listens for taps has not started yet.
    frameProcesses.push_back(Wait(0.5f, this));
    frameProcesses.push_back(WaitForTap(this));
    frameProcesses.push_back(HideMessage(tutorialDialogue.Get(), this));
    frameProcesses.push_back(Action([camera] {
        if (auto* c = camera.Get()) c->SetEnabled(true);
    }));
    frameProcesses.push_back(Action([this] { moveToPoint = CreateMoveToPoint(point1.Get()); }));
    frameProcesses.push_back(Action([this, navigator] {
        ExplodingWaypoint* marker = moveToPoint.Get();
        if (auto* n = navigator.Get(); n && marker) n->MoveToLookAt(marker->Owner().transform);
    }));
    // Queued after the look-at step, so the navigator has already been sent to the marker when it
    // is enabled.
    frameProcesses.push_back(Action([navigator] {
        if (auto* n = navigator.Get()) n->SetEnabled(true);
    }));
    // The marker is made by the step before, so the subscription looks it up when it plays.
    engine::Ref<MoveToPointsFrame> frame = this;
    frameProcesses.push_back(std::make_shared<WaitForActionProcess>([frame](WaitForActionProcess::Handler h) {
        MoveToPointsFrame* self = frame.Get();
        ExplodingWaypoint* marker = self ? self->moveToPoint.Get() : nullptr;
        if (!marker) return engine::Connection();
        return marker->Reached.Subscribe(std::move(h));
    }));
    TutorialEventFrame::StartFrame();
}

}  // namespace Kestrune
