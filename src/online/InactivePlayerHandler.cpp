/*
 * Takes an idle player out of the online room by reloading the main scene offline, unless
 * something on screen is holding the room open. Menu, view and busy-activity events end in
 * SetKeepOpen, at once or through a delay routine, and that stops or restarts the InactivityTimer.
 * When the timer reports inactivity, ReloadMainSceneOffline checks keepOpen once more before it
 * acts. keepOpen is a flag and not a count, so the latest event decides. The scene's listeners are
 * renewed on each load, while the timer and scene-load subscriptions last until OnDestroy.
 */
#include "online/InactivePlayerHandler.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "online/IBusyActivity.h"
#include "platform/RoomClient.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/MenuUI.h"
#include "ui/ports/ISceneLoader.h"
#include "ui/widgets/InactivityTimer.h"

namespace Kestrune {

namespace {
constexpr const char* MAIN_SCENE = "MainScene";

bool Offline() {
    return platform::RoomClient::Instance().OfflineMode();
}
}  // namespace

void InactivePlayerHandler::OnBegin() {
    inactivityTimer = Owner().GetComponent<InactivityTimer>();
    if (InactivityTimer* timer = inactivityTimer.Get()) {
        inactive_ = timer->PlayerInactive.Subscribe([this] { ReloadMainSceneOffline(); });
        timer->StartTimer(true);
    } else {
        engine::Log::Warning(
            "InactivePlayerHandler has no InactivityTimer beside it; idle players stay in the room");
    }
    sceneLoaded_ = engine::Engine::Get().SceneLoaded.Subscribe(
        [this](const std::string& scene) { OnSceneLoaded(scene); });
    // If the main scene is already active its load event may have passed, so the listeners are set
    // up by hand. A second call does no harm, because OnSceneLoaded clears the old ones first.
    if (engine::Engine::Get().ActiveSceneName() == MAIN_SCENE) OnSceneLoaded(MAIN_SCENE);
}

void InactivePlayerHandler::OnDestroy() {
    inactive_.Disconnect();
    sceneLoaded_.Disconnect();
    sceneListeners_.clear();
}

// A busy flow that starts also calls off a close still pending from the last one's end, so a purchase
// begun right after closing the menu keeps the room.
void InactivePlayerHandler::SetKeepOpen(bool open) {
    if (open) StopRoutine(close_);
    keepOpen = open;
    // keepOpen is set before this check, so even without a timer it still holds back
    // OnApplicationPause.
    InactivityTimer* timer = inactivityTimer.Get();
    if (!timer) return;
    if (open)
        timer->StopTimer();
    else
        timer->StartTimer(true);
}

void InactivePlayerHandler::KeepOpenNow() {
    SetKeepOpen(true);
}

void InactivePlayerHandler::StartCloseTimer() {
    // Dropping the pending close makes the delay count from the latest event: two closing events
    // in a row leave one close, a full CLOSE_DELAY after the second.
    StopRoutine(close_);
    close_ = StartRoutine(CloseLater());
}

engine::Routine InactivePlayerHandler::CloseLater() {
    co_await engine::WaitSeconds(CLOSE_DELAY);
    SetKeepOpen(false);
}

void InactivePlayerHandler::StartKeepOpenTimer() {
    StopRoutine(keepOpenDelay_);
    keepOpenDelay_ = StartRoutine(KeepOpenLater());
}

engine::Routine InactivePlayerHandler::KeepOpenLater() {
    co_await engine::WaitRealSeconds(KEEP_OPEN_DELAY);
    KeepOpenNow();
}

void InactivePlayerHandler::ReloadMainSceneOffline() {
    if (keepOpen || Offline()) return;
    if (ISceneLoader* loader = engine::Service<ISceneLoader>::Get()) loader->LoadMainSceneOffline();
}

// Acts on going into the background, not on coming back. The keepOpen test lets a busy flow that
// sends the game to the background keep its room.
void InactivePlayerHandler::OnApplicationPause(bool paused) {
    if (!paused || keepOpen || Offline()) return;
    if (ISceneLoader* loader = engine::Service<ISceneLoader>::Get()) loader->LoadSceneDirect("Init");
}

void InactivePlayerHandler::OnSceneLoaded(const std::string& scene) {
    // Cleared for any scene, since these listeners belong to objects of the scene before; outside
    // the main scene none are added.
    sceneListeners_.clear();
    if (scene != MAIN_SCENE) return;
    engine::Engine& engine = engine::Engine::Get();
    if (auto* menu = engine.FindObjectOfType<MenuUI>(true)) {
        sceneListeners_.push_back(menu->MenuShown.Subscribe([this] { KeepOpenNow(); }));
        sceneListeners_.push_back(menu->MenuHidden.Subscribe([this] { StartCloseTimer(); }));
    }
    if (auto* screens = engine::Service<MainSceneUIManager>::Find())
        sceneListeners_.push_back(
            screens->OnViewChanged.Subscribe([this, ref = engine::Ref<MainSceneUIManager>(screens)] {
                // The view manager is reached through a Ref and tested when the event comes. Only
                // a return to the main view starts the close; changing to another view leaves
                // things as they are.
                if (MainSceneUIManager* ui = ref.Get(); ui && ui->CurrentViewName() == ViewNames::Main)
                    StartCloseTimer();
            }));
    for (IBusyActivity* busy : engine.FindObjectsOfType<IBusyActivity>(true)) {
        // The start and end modes are read once, when subscribing, so a later change in what the
        // activity returns has no effect until the next load.
        const bool delayed = busy->HowItStarts() == IBusyActivity::Start::AfterKeepOpenDelay;
        sceneListeners_.push_back(busy->ActivityStarted().Subscribe([this, delayed] {
            if (delayed)
                StartKeepOpenTimer();
            else
                KeepOpenNow();
        }));
        const bool closeLater = busy->HowItEnds() == IBusyActivity::End::AfterCloseDelay;
        sceneListeners_.push_back(busy->ActivityEnded().Subscribe([this, closeLater] {
            // An activity that ends before its keep-open delay has run must cancel it, or the
            // delay would fire afterwards and hold the room open with nothing left to release it.
            StopRoutine(keepOpenDelay_);
            if (closeLater)
                StartCloseTimer();
            else
                SetKeepOpen(false);
        }));
    }
}

}  // namespace Kestrune
