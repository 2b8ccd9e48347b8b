#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "online/IRoomTrip.h"
#include "platform/RoomInfo.h"

namespace Kestrune {

class ChooseRoomPanel;
class DynamicLocalizedUILabel;
class PhotonConnector;
class RandomFacts;
class TransDDOL;
class WolfSpawner;

// The loading scene: starts the room connection, shows a random fact while the player waits, shows the
// room list when the player asked to choose a room, and hands over to the loader once a room is joined.
class Trans : public engine::Component, public IRoomTrip {
public:
    static constexpr int DISPLAY_WOLF_LEVEL = 30;

    void OnCreate() override;
    void OnBegin() override;

    // The trip as the loader asked for it.
    bool OfflineScene() const override;
    bool ShowRoomList() const override;
    bool LookingForSoloRoom() const override;
    RoomType RoomTypeToJoin() const override;
    std::optional<platform::RoomInfo> PreviousRoom() const override;
    // Called by the room connector once a room is joined.
    void LoadNextScene() override;
    void UpdateRoomList(const std::vector<platform::RoomInfo>& rooms) override;
    void ShowRoomPanel();
    void HideRoomPanel() override;
    void ToggleHomeButton(bool enabled);
    void LoadHomeScene();
    // Display-wolf looks are left as they come.
    void SetRandomAccessoriesForHorse(engine::GameObject* body) {}

    engine::Ref<engine::GameObject> spawnPoint;
    engine::Ref<DynamicLocalizedUILabel> factsLabel;
    engine::Ref<engine::GameObject> loadingParent;
    engine::Ref<engine::GameObject> homeButton;
    bool showingRoomsPanel = false;
    // The player's navigation style on arrival; the stay here forces tap navigation.
    bool standardNavigationEnabled = true;
    engine::Ref<WolfSpawner> wolfSpawner;
    engine::Ref<TransDDOL> transDDOL;
    engine::Ref<RandomFacts> randomFacts;
    engine::Ref<PhotonConnector> photonConnector;
    engine::Ref<ChooseRoomPanel> chooseRoomPanel;

private:
    void ShowRandomFact();
    void SpawnDisplayWolf();
};

}  // namespace Kestrune
