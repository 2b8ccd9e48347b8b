#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Service.h"
#include "online/IRoomTrip.h"
#include "platform/InProcessRoomClient.h"
#include "platform/InProcessRoomService.h"
#include "platform/PreferenceStores.h"
#include "platform/RoomClient.h"

namespace test {

// The loading scene as a room connection sees it, scripted by the test.
class ScriptedTrip : public engine::Component, public Kestrune::IRoomTrip {
public:
    bool OfflineScene() const override { return offline; }
    bool ShowRoomList() const override { return showList; }
    bool LookingForSoloRoom() const override { return solo; }
    Kestrune::RoomType RoomTypeToJoin() const override { return type; }
    std::optional<platform::RoomInfo> PreviousRoom() const override { return previous; }
    void LoadNextScene() override { ++loads; }
    void UpdateRoomList(const std::vector<platform::RoomInfo>& rooms) override { listed = rooms; }
    void HideRoomPanel() override { ++hides; }

    bool offline = false, showList = false, solo = false;
    Kestrune::RoomType type = Kestrune::RoomType::MAIN;
    std::optional<platform::RoomInfo> previous;
    int loads = 0, hides = 0;
    std::vector<platform::RoomInfo> listed;
};

// An engine whose room client is one player of an in-process service other players can join.
class RoomFixture : public EngineFixture {
protected:
    RoomFixture() {
        platform::Prefs::ResetInMemory();  // saved bans, allowances and name bans start empty
        engine::Service<platform::RoomClient>::Register(&client);
    }
    ~RoomFixture() override { engine::Service<platform::RoomClient>::Reset(); }

    std::unique_ptr<platform::InProcessRoomClient> Peer(const std::string& name) {
        auto peer = std::make_unique<platform::InProcessRoomClient>(service, Post());
        peer->SetLocalPlayerName(name);
        peer->ConnectUsingSettings("2.4");
        return peer;
    }
    platform::InProcessRoomClient::Post Post() {
        return [this](std::function<void()> action) { engine.MainThread().Post(std::move(action)); };
    }

    platform::InProcessRoomService service;
    platform::InProcessRoomClient client{service, Post()};
};

}  // namespace test
