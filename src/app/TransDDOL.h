#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "online/RoomType.h"
#include "platform/RoomInfo.h"
#include "ui/ports/ISceneLoader.h"

namespace Kestrune {

// The persistent scene loader: every scene change goes through it. A request leaves the current room,
// records where the player came from and normally loads "Trans" first, where a room is joined before the
// wanted scene follows. Loads run with activation held: at 0.9 the fade-in overlay shows and the scene
// activates 0.5 s later; every loaded scene starts under the fade-out overlay.
class TransDDOL : public engine::Component, public ISceneLoader {
public:
    static constexpr std::string_view OFFLINE_PREF_KEY = "KeepMainOffline";
    static constexpr std::string_view UI_ROOT_NAME = "UI Root";
    static constexpr float ACTIVATION_HOLD_PROGRESS = 0.9f;
    static constexpr double ACTIVATION_DELAY_SECONDS = 0.5;
    static constexpr double FADE_OUT_DELAY_SECONDS = 0.2;
    static constexpr float FADE_IN_FAR_CLIP = 2;

    static TransDDOL* Instance() { return dynamic_cast<TransDDOL*>(engine::Service<ISceneLoader>::Find()); }
    // The full reset's last step: boot again without passing through "Trans".
    static void ReloadInit();

    // Requests; each is ignored while a load is in progress.
    void LoadMainScene() override;
    void LoadMainSceneOffline() override;
    void ChooseMainRoom() override;
    void LoadStartScene();
    void LoadSceneDirect(std::string_view scene) override;
    void LoadScene(std::string_view sceneToLoad, std::string_view sceneToChangeTo);
    // Called from "Trans" once a room is joined.
    void LoadFromTrans();

    void SwitchOfflinePreference() override;
    bool PlaysOffline() const override { return PlayOfflinePref; }
    bool PreviousRoomMatchesRoomType() const;
    RoomType RoomTypeToJoin() const;
    bool IsLoading() const { return isLoading; }

    const std::optional<platform::RoomInfo>& LeftRoom() const { return leftRoom_; }
    // The room left before moves into PreviousRoom; none is stored while the room service is offline.
    void SetLeftRoom(std::optional<platform::RoomInfo> room);

    void OnSceneWasLoaded(const std::string& scene);

    void OnCreate() override;
    void OnDestroy() override;

    std::string CameFrom;
    std::string SceneToLoad;
    std::optional<platform::RoomInfo> PreviousRoom;
    bool OfflineScene = false;
    bool ShowRoomList = false;
    bool lookingForSoloRoom = false;
    bool disallowSceneChange = false;
    // Overlay templates (prefab names); each carries the UI kit's alpha tween.
    std::string fadeInGui = "FadeInGui";
    std::string fadeOutGui = "FadeOutGui";
    bool isLoading = false;
    std::shared_ptr<engine::SceneLoad> async;
    bool PlayOfflinePref = false;

private:
    engine::Routine ChangeScene(std::string sceneName);
    engine::Routine PlayFadeOutLater(engine::Ref<engine::GameObject> overlay);
    engine::GameObject* AddOverlay(const std::string& templateName);
    void ShowFadeIn();
    void ShowFadeOut();

    std::optional<platform::RoomInfo> leftRoom_;
    engine::Connection sceneLoaded_;
};

}  // namespace Kestrune
