/*
 * Carries out scene changes one at a time. The named requests set the trip's flags and end in
 * LoadScene, which records the room and scene being left and starts ChangeScene. A usual trip
 * takes two loads: "Trans" first, then SceneToLoad through LoadFromTrans. isLoading goes up at the
 * start of each load and comes down in OnSceneWasLoaded. The object outlives the scenes, so the
 * flags are still there for "Trans" to read.
 */
#include "app/TransDDOL.h"

#include "app/SceneNames.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/camera/Camera.h"
#include "engine/ui/TweenAlpha.h"
#include "online/RoomNameUtility.h"
#include "platform/ArrayPrefs.h"
#include "platform/RoomClient.h"

namespace Kestrune {

void TransDDOL::ReloadInit() {
    if (TransDDOL* loader = Instance())
        loader->LoadSceneDirect("Init");
    else
        engine::Log::Error("No scene loader to reload \"Init\" with");
}

void TransDDOL::OnCreate() {
    if (engine::Service<ISceneLoader>::Find() && engine::Service<ISceneLoader>::Find() != this) {
        // The boot scene was loaded again: its persistent object (and all it carries) is a duplicate.
        engine::Engine::Get().Destroy(&Owner());
        // Leaving here keeps the duplicate from surviving scene changes, showing an overlay or
        // listening for loaded scenes.
        return;
    }
    engine::Engine::Get().DontDestroyOnLoad(&Owner());
    ShowFadeOut();
    PlayOfflinePref = platform::ArrayPrefs::GetBool(OFFLINE_PREF_KEY, false);
    sceneLoaded_ = engine::Engine::Get().SceneLoaded.Subscribe(
        [this](const std::string& scene) { OnSceneWasLoaded(scene); });
}

void TransDDOL::OnDestroy() {
    sceneLoaded_.Disconnect();
    engine::Service<ISceneLoader>::Unregister(this);
}

void TransDDOL::LoadMainScene() {
    if (PlayOfflinePref) {
        LoadMainSceneOffline();
        return;
    }
    // Tested before the flags are touched, here and in the requests below: "Trans" reads them
    // during the trip, so an ignored request must not alter the one under way.
    if (isLoading) return;
    lookingForSoloRoom = false;
    OfflineScene = false;
    ShowRoomList = false;
    LoadScene(SceneNames::MAIN_SCENE, "Trans");
}

void TransDDOL::LoadMainSceneOffline() {
    if (isLoading) return;
    OfflineScene = true;
    ShowRoomList = false;
    LoadScene(SceneNames::MAIN_SCENE, "Trans");
}

void TransDDOL::ChooseMainRoom() {
    if (isLoading) return;
    OfflineScene = false;
    ShowRoomList = true;
    LoadScene(SceneNames::MAIN_SCENE, "Trans");
}

void TransDDOL::LoadStartScene() {
    if (isLoading) return;
    OfflineScene = true;
    ShowRoomList = false;
    LoadScene("Start", "Trans");
}

// With the same name as target and first stop, the scene loads in one step and no room is joined
// on the way.
void TransDDOL::LoadSceneDirect(std::string_view scene) {
    LoadScene(scene, scene);
}

void TransDDOL::LoadScene(std::string_view sceneToLoad, std::string_view sceneToChangeTo) {
    if (isLoading) return;
    if (disallowSceneChange) {
        // Refused outright: a recorded request that never loads would leave the loader busy for good.
        engine::Log::Info("Scene change to \"" + std::string(sceneToLoad) +
                          "\" refused: scene changes are disallowed");
        return;
    }
    auto& client = platform::RoomClient::Instance();
    if (client.InRoom()) {
        // The room is recorded before LeaveRoom, while the client still counts as being in it.
        SetLeftRoom(client.CurrentRoom());
        client.LeaveRoom(true);
    } else {
        SetLeftRoom(std::nullopt);
    }
    CameFrom = engine::Engine::Get().ActiveSceneName();
    SceneToLoad = std::string(sceneToLoad);
    // Raised before the routine starts, because ChangeScene lowers it again for an unknown scene;
    // raised afterwards, it could stay up and block later requests.
    isLoading = true;
    StartRoutine(ChangeScene(std::string(sceneToChangeTo)));
}

// The second half of a trip. It bypasses LoadScene, which would leave the room just joined and
// overwrite CameFrom with "Trans".
void TransDDOL::LoadFromTrans() {
    if (isLoading) return;
    isLoading = true;
    StartRoutine(ChangeScene(SceneToLoad));
}

// Keeps two steps of history. Leaving room A and then room B online gives PreviousRoom = A and
// leftRoom_ = B; a further change made outside a room shifts B into PreviousRoom and stores none.
void TransDDOL::SetLeftRoom(std::optional<platform::RoomInfo> room) {
    PreviousRoom = std::move(leftRoom_);
    leftRoom_ = platform::RoomClient::Instance().OfflineMode() ? std::nullopt : std::move(room);
}

void TransDDOL::SwitchOfflinePreference() {
    PlayOfflinePref = !PlayOfflinePref;
    platform::ArrayPrefs::SetBool(OFFLINE_PREF_KEY, PlayOfflinePref);
}

// Any target other than "Start" gives MAIN, including a SceneToLoad that is still empty.
RoomType TransDDOL::RoomTypeToJoin() const {
    return SceneToLoad == "Start" ? RoomType::START : RoomType::MAIN;
}

bool TransDDOL::PreviousRoomMatchesRoomType() const {
    return PreviousRoom && RoomNameUtility::GetRoomType(PreviousRoom->name) == RoomTypeToJoin();
}

// The name is taken by value because the routine is suspended and resumed after its caller has
// returned, when a view or reference could dangle.
engine::Routine TransDDOL::ChangeScene(std::string sceneName) {
    async = engine::Engine::Get().LoadSceneAsync(sceneName);
    if (!async) {
        // The engine logged the unknown scene; the loader must not stay busy waiting for it.
        isLoading = false;
        co_return;
    }
    // A share of its own keeps this load alive across the waits, even if async is given another
    // one meanwhile.
    std::shared_ptr<engine::SceneLoad> load = async;
    load->allowSceneActivation = false;
    bool activationAllowed = false;
    while (!load->isDone) {
        // Held loads stop at 0.9; compared with a margin rather than for equality.
        if (!activationAllowed && load->progress >= ACTIVATION_HOLD_PROGRESS - 1e-4f) {
            ShowFadeIn();
            co_await engine::WaitSeconds(ACTIVATION_DELAY_SECONDS);
            load->allowSceneActivation = true;
            // Lets the fade and the 0.5 s wait happen once; the remaining passes only wait for
            // isDone.
            activationAllowed = true;
        }
        // Gives control back to the engine each pass, without which the load could not advance and
        // the loop would not end.
        co_await engine::NextFrame();
    }
}

// Returns null when the scene has no UI root or the template yields nothing. Callers then skip the
// fade, and the scene change goes on without it.
engine::GameObject* TransDDOL::AddOverlay(const std::string& templateName) {
    engine::GameObject* root = engine::Engine::Get().Find(UI_ROOT_NAME);
    if (!root) {
        engine::Log::Warning("No \"UI Root\" in scene \"" + engine::Engine::Get().ActiveSceneName() +
                             "\" for the fade overlay");
        return nullptr;
    }
    engine::GameObject* overlay = engine::Prefabs::Instantiate(templateName, root);
    if (!overlay) return nullptr;
    overlay->transform.SetLocalPosition(engine::Vector3(0, 0, -200));
    return overlay;
}

void TransDDOL::ShowFadeIn() {
    engine::GameObject* overlay = AddOverlay(fadeInGui);
    if (!overlay) return;
    if (auto* fade = overlay->GetComponent<engine::ui::TweenAlpha>()) fade->PlayForward();
    // Behind the closing overlay the loading scene's camera draws nothing beyond the wolf.
    if (engine::Engine::Get().ActiveSceneName() == "Trans")
        if (engine::Camera* camera = engine::Camera::Main()) camera->SetFarClipPlane(FADE_IN_FAR_CLIP);
}

// The overlay is put up at once and starts to fade 0.2 s later, so the new scene begins covered.
void TransDDOL::ShowFadeOut() {
    engine::GameObject* overlay = AddOverlay(fadeOutGui);
    if (overlay) StartRoutine(PlayFadeOutLater(overlay));
}

engine::Routine TransDDOL::PlayFadeOutLater(engine::Ref<engine::GameObject> overlay) {
    co_await engine::WaitSeconds(FADE_OUT_DELAY_SECONDS);
    // The Ref shows whether the overlay was destroyed during the wait, for instance along with its
    // scene.
    if (!overlay) co_return;
    if (auto* fade = overlay->GetComponent<engine::ui::TweenAlpha>()) fade->PlayForward();
}

void TransDDOL::OnSceneWasLoaded(const std::string& scene) {
    if (engine::Service<ISceneLoader>::Find() != this) return;
    ShowFadeOut();
    // Lowered on reaching "Trans" too, or LoadFromTrans would be ignored and the trip would end
    // there.
    isLoading = false;
    // On "Trans" the message queue is left as it is; it is set running only once another scene is
    // active.
    if (engine::Engine::Get().ActiveSceneName() != "Trans")
        platform::RoomClient::Instance().SetMessageQueueRunning(true);
}

}  // namespace Kestrune
