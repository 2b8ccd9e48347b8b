/*
 * Ends tutorial steps on a wolf selection, a camera arrival or a settled habitat camera. The
 * callbacks handed out here hold only a weak pointer to their step, so one that outlives it does
 * nothing. A step marks itself ended, by disconnecting or by a flag, before it raises finished, so
 * a late callback can't finish it twice.
 */
#include "tutorial/steps/WaitingProcesses.h"

#include "engine/GameObject.h"
#include "habitats/HabitatCamera.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"
#include "world/MainViewNavigator.h"

namespace Kestrune {

bool WaitForAdultSelectedActionProcess::Holds(const CharEntityID& id) {
    std::shared_ptr<CharacterEntity> wolf = CharacterManager::Instance().GetCharacter(id);
    return wolf && wolf->IsAdult();
}

WaitForEventProcess::WaitForEventProcess(SubscribeAction subscribe, SubscribeAction subscribeCancelled)
    : SubscribingProcess(std::move(subscribe)), subscribeCancelled_(std::move(subscribeCancelled)) {}

void WaitForEventProcess::Play() {
    SubscribingProcess::Play();
    // Subscribed() looks at the base connection only, so a cancel event ends the step only while
    // the main subscription is live.
    if (!subscribeCancelled_) return;
    std::weak_ptr<IProcess> step = weak_from_this();
    cancelled_ = subscribeCancelled_([step](MainViewNavigator& navigator) {
        if (auto self = step.lock()) static_cast<WaitForEventProcess*>(self.get())->OnEvent(navigator);
    });
}

void WaitForEventProcess::ForceFinish() {
    cancelled_.Disconnect();
    SubscribingProcess::ForceFinish();
}

void WaitForEventProcess::OnEvent(MainViewNavigator& navigator) {
    // Both events lead here. The first to arrive drops both connections, so the other can no
    // longer end the step.
    if (!Subscribed()) return;
    cancelled_.Disconnect();
    Unsubscribe();
    RaiseFinished();
}

namespace {

engine::Routine PollUntilSettled(engine::Ref<HabitatCamera> camera, std::function<void()> then) {
    for (;;) {
        // Read again on each pass, since the camera may be destroyed between frames; a lost camera
        // counts as settled.
        HabitatCamera* cam = camera.Get();
        if (!cam || !cam->movingToSpecificHabitat()) break;
        co_await engine::NextFrame();
    }
    then();
}

}  // namespace

WaitForHabitatCameraSnapProcess::WaitForHabitatCameraSnapProcess(HabitatCamera* habCam) : habCam_(habCam) {}

void WaitForHabitatCameraSnapProcess::Play() {
    HabitatCamera* camera = habCam_.Get();
    std::weak_ptr<IProcess> step = weak_from_this();
    auto finish = [step] {
        auto self = step.lock();
        if (!self) return;
        auto* me = static_cast<WaitForHabitatCameraSnapProcess*>(self.get());
        if (me->done_) return;
        me->done_ = true;
        me->RaiseFinished();
    };
    // With no active camera to run the poll on, the step finishes inside Play itself.
    if (!camera || !camera->IsActiveAndEnabled()) {
        finish();
        return;
    }
    poll_ = camera->StartRoutine(PollUntilSettled(habCam_, finish));
}

void WaitForHabitatCameraSnapProcess::ForceFinish() {
    // Stopping the poll keeps its final callback from running, so a skip raises no finish from
    // here.
    poll_.Stop();
}

}  // namespace Kestrune
