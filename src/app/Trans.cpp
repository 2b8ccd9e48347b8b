/*
 * Runs the loading screen between two scenes. OnCreate and OnBegin gather the helpers, start the
 * room connection and fill the screen with a fact and a wolf. From then on calls from outside
 * drive it: room lists open and refresh the room panel, and LoadNextScene hands over to the
 * loader. The trip's settings are not kept here but read from TransDDOL on each call, and the
 * panel state lives in showingRoomsPanel.
 */
#include "app/Trans.h"

#include "app/RandomFacts.h"
#include "app/TransDDOL.h"
#include "core/util/SettingsController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/camera/Camera.h"
#include "online/ChooseRoomPanel.h"
#include "online/PhotonConnector.h"
#include "ui/framework/UIFramework.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/bodies/CharModelDataKey.h"
#include "wolves/bodies/HorseStationaryAnimator.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/bodies/WolfSpawner.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace Kestrune {

namespace {

constexpr float SHOW_DELAY = 0.25f;
// The loading camera sees no farther than the display wolf while the room list covers it.
constexpr float ROOM_PANEL_FAR_CLIP = 2;
constexpr float LOADING_FAR_CLIP = 20;

// The loading scene's panels walk in and out through the scene's UI framework.
void ShowChildren(engine::GameObject* group) {
    // Without a framework or a group nothing moves, so panels keep the place the scene gave them.
    UIFramework* framework = engine::Service<UIFramework>::Find();
    if (!group || !framework) return;
    framework->MoveInChildren(group, SHOW_DELAY);
}

void HideChildren(engine::GameObject* group) {
    UIFramework* framework = engine::Service<UIFramework>::Find();
    if (!group || !framework) return;
    framework->MoveOutChildren(group);
}

void SetMainCameraFarClip(float distance) {
    if (engine::Camera* camera = engine::Camera::Main()) camera->SetFarClipPlane(distance);
}

}  // namespace

void Trans::OnCreate() {
    photonConnector = Owner().GetComponent<PhotonConnector>();
    chooseRoomPanel = engine::Engine::Get().FindObjectOfType<ChooseRoomPanel>(true);
    // The player's own setting is read before it is overridden, since LoadNextScene needs it to
    // put the setting back.
    standardNavigationEnabled = SettingsController::StandardNavigationEnabled();
    if (!standardNavigationEnabled) SettingsController::ToggleStandardNavigation(true);
}

void Trans::OnBegin() {
    if (!engine::Service<UIFramework>::Find())
        engine::Log::Warning("The loading scene has no UIFramework; its panels stay as they are");
    wolfSpawner = engine::Engine::Get().FindObjectOfType<WolfSpawner>();
    randomFacts = Owner().GetComponent<RandomFacts>();
    // Set before the connection starts: until then the trip getters below can only give their
    // fallback answers, such as RoomType::MAIN, whatever trip was asked for.
    transDDOL = TransDDOL::Instance();
    if (PhotonConnector* connector = photonConnector.Get())
        connector->ConnectToPhoton();
    else
        engine::Log::Error("The loading scene has no PhotonConnector; no room will be joined");
    ShowRandomFact();
    SpawnDisplayWolf();
    ShowChildren(loadingParent.Get());
    // The room panel stays inactive until the first room list arrives and ShowRoomPanel turns it
    // on.
    if (ChooseRoomPanel* panel = chooseRoomPanel.Get()) panel->Owner().SetActive(false);
    ToggleHomeButton(false);
}

void Trans::ShowRandomFact() {
    RandomFacts* facts = randomFacts.Get();
    DynamicLocalizedUILabel* label = factsLabel.Get();
    // An empty fact list is turned away here, as there would be no valid index to draw from it.
    if (!facts || !label || facts->randomFacts.empty()) return;
    const int index = engine::Random::Shared().Range(0, static_cast<int>(facts->randomFacts.size()));
    label->SetTextFromTerm(facts->randomFacts[static_cast<std::size_t>(index)]);
}

// A random kind jumps onto the loading screen.
void Trans::SpawnDisplayWolf() {
    WolfSpawner* spawner = wolfSpawner.Get();
    if (!spawner) {
        engine::Log::Warning("The loading scene has no WolfSpawner; no wolf is shown");
        return;
    }
    const int index = engine::Random::Shared().Range(0, CharacterDataContainer::GetNumOfCharacters());
    const CharModelDataKey key(CharacterDataContainer::GetCharacterDataAtIndex(index).ID(),
                               DISPLAY_WOLF_LEVEL);
    WolfBody* body =
        spawner->SpawnDisplayWolf(key, spawnPoint.Get(), engine::Vector3(0), engine::math::Identity());
    // Both the body and its stationary animator are optional: without the first no wolf appears,
    // without the second it appears but does not jump.
    if (!body) return;
    if (auto* stationary = body->Owner().GetComponent<HorseStationaryAnimator>()) stationary->SpawnJump();
}

// This getter and the next two answer false without a loader, which reads as an online trip with
// no room list and no solo room.
bool Trans::OfflineScene() const {
    const TransDDOL* loader = transDDOL.Get();
    return loader && loader->OfflineScene;
}

bool Trans::ShowRoomList() const {
    const TransDDOL* loader = transDDOL.Get();
    return loader && loader->ShowRoomList;
}

bool Trans::LookingForSoloRoom() const {
    const TransDDOL* loader = transDDOL.Get();
    return loader && loader->lookingForSoloRoom;
}

RoomType Trans::RoomTypeToJoin() const {
    const TransDDOL* loader = transDDOL.Get();
    return loader ? loader->RoomTypeToJoin() : RoomType::MAIN;
}

std::optional<platform::RoomInfo> Trans::PreviousRoom() const {
    const TransDDOL* loader = transDDOL.Get();
    return loader ? loader->PreviousRoom : std::nullopt;
}

// The navigation style is restored first, so the player gets it back even when there is no loader
// to go on with.
void Trans::LoadNextScene() {
    SettingsController::ToggleStandardNavigation(standardNavigationEnabled);
    if (TransDDOL* loader = transDDOL.Get())
        loader->LoadFromTrans();
    else
        engine::Log::Error("The loading scene has no scene loader to go on with");
}

// Lists count only on a trip that asked to choose a room. The first one opens the panel and later
// ones just refresh it: three updates give one ShowRoomPanel call and three lists passed on.
void Trans::UpdateRoomList(const std::vector<platform::RoomInfo>& rooms) {
    TransDDOL* loader = transDDOL.Get();
    if (!loader || !loader->ShowRoomList) return;
    if (!showingRoomsPanel) ShowRoomPanel();
    if (ChooseRoomPanel* panel = chooseRoomPanel.Get()) panel->UpdateRoomList(rooms);
    ToggleHomeButton(false);
}

void Trans::ShowRoomPanel() {
    SetMainCameraFarClip(ROOM_PANEL_FAR_CLIP);
    HideChildren(loadingParent.Get());
    if (ChooseRoomPanel* panel = chooseRoomPanel.Get()) {
        // OnBegin switched the panel off, so it is activated before its children are moved in.
        panel->Owner().SetActive(true);
        ShowChildren(&panel->Owner());
    }
    // Set even when no panel was found, so later lists don't hide the loading panels again.
    showingRoomsPanel = true;
}

// Undoes ShowRoomPanel, taking the far clip from 2 back to 20. The panel object itself stays
// active; its children are only moved out.
void Trans::HideRoomPanel() {
    SetMainCameraFarClip(LOADING_FAR_CLIP);
    if (ChooseRoomPanel* panel = chooseRoomPanel.Get()) HideChildren(&panel->Owner());
    ShowChildren(loadingParent.Get());
    showingRoomsPanel = false;
}

void Trans::ToggleHomeButton(bool enabled) {
    if (enabled)
        ShowChildren(homeButton.Get());
    else
        HideChildren(homeButton.Get());
}

// The room panel is closed first so the loading view is back during the new trip. Once the loader
// accepts the request it clears ShowRoomList, online or offline, and UpdateRoomList then ignores
// further lists.
void Trans::LoadHomeScene() {
    if (showingRoomsPanel) HideRoomPanel();
    if (TransDDOL* loader = transDDOL.Get()) loader->LoadMainScene();
}

}  // namespace Kestrune
