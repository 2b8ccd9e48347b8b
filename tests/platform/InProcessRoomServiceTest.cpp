#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/InProcessRoomClient.h"
#include "platform/InProcessRoomService.h"

namespace {

using platform::InProcessRoomClient;
using platform::InProcessRoomService;
using platform::RoomOptions;

// Callbacks wait in a queue as they would on the main thread; Pump() is the next frame.
class InProcessRoomServiceTest : public ::testing::Test {
protected:
    InProcessRoomClient::Post Poster() {
        return [this](std::function<void()> action) { queue_.push_back(std::move(action)); };
    }
    void Pump() {
        auto pending = std::move(queue_);
        queue_.clear();
        for (auto& action : pending) action();
    }
    std::unique_ptr<InProcessRoomClient> Player(const std::string& name, const char* version = "2.4") {
        auto client = std::make_unique<InProcessRoomClient>(service, Poster());
        client->SetLocalPlayerName(name);
        client->ConnectUsingSettings(version);
        Pump();
        return client;
    }

    InProcessRoomService service;
    std::vector<std::function<void()>> queue_;
};

TEST_F(InProcessRoomServiceTest, CallbacksArriveAtTheNextPumpNotDuringTheCall) {
    InProcessRoomClient client(service, Poster());
    int connected = 0;
    auto c = client.ConnectedToServer.Subscribe([&] { ++connected; });
    ASSERT_TRUE(client.ConnectUsingSettings("2.4"));
    EXPECT_EQ(connected, 0);
    Pump();
    EXPECT_EQ(connected, 1);
}

TEST_F(InProcessRoomServiceTest, PlayersShareARoomAndSeeEachOtherComeAndGo) {
    auto a = Player("Alpha");
    auto b = Player("Beta");
    std::vector<std::string> events;
    auto entered =
        a->PlayerEnteredRoom.Subscribe([&](const std::string& who) { events.push_back("+" + who); });
    auto left = a->PlayerLeftRoom.Subscribe([&](const std::string& who) { events.push_back("-" + who); });
    bool bJoined = false;
    auto joined = b->JoinedRoom.Subscribe([&] { bJoined = true; });

    ASSERT_TRUE(a->CreateRoom("MAIN 123456 Den", RoomOptions{12}));
    ASSERT_TRUE(b->JoinRoom("MAIN 123456 Den"));
    Pump();
    EXPECT_TRUE(bJoined);
    EXPECT_EQ(a->CurrentRoom()->playerCount, 2);
    b->LeaveRoom(false);
    Pump();
    EXPECT_EQ(events, (std::vector<std::string>{"+Beta", "-Beta"}));
    EXPECT_EQ(a->CurrentRoom()->playerCount, 1);
}

TEST_F(InProcessRoomServiceTest, FullClosedMissingAndDuplicateRoomsFailWithAReason) {
    auto a = Player("Alpha");
    auto b = Player("Beta");
    auto c = Player("Gamma");
    std::vector<std::string> failures;
    auto joinFailed = c->JoinRoomFailed.Subscribe([&](const std::string& why) { failures.push_back(why); });
    auto createFailed =
        c->CreateRoomFailed.Subscribe([&](const std::string& why) { failures.push_back(why); });
    a->CreateRoom("Pair", RoomOptions{2});
    b->JoinRoom("Pair");
    a->JoinRoom("Pair");  // already in a room: refused at once
    c->JoinRoom("Pair");
    Pump();
    c->JoinRoom("Nowhere");
    Pump();
    c->CreateRoom("Pair", {});
    Pump();
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_NE(failures[0].find("full"), std::string::npos);
    EXPECT_NE(failures[1].find("no room"), std::string::npos);
    EXPECT_NE(failures[2].find("already exists"), std::string::npos);
    EXPECT_FALSE(c->InRoom());
}

TEST_F(InProcessRoomServiceTest, AppVersionsAndInvisibleRoomsStayApartInTheLobby) {
    auto a = Player("Alpha");
    auto old = Player("Old", "2.3");
    a->CreateRoom("Open", {});
    auto hider = Player("Hider");
    hider->CreateRoom("Hidden", RoomOptions{0, false});
    Pump();
    auto looker = Player("Looker");
    std::vector<platform::RoomInfo> seen;
    auto list = looker->RoomListUpdated.Subscribe([&](const auto& rooms) { seen = rooms; });
    looker->JoinLobby();
    Pump();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].name, "Open");
    old->JoinLobby();
    Pump();
    EXPECT_TRUE(old->RoomList().empty());
    // Lobby lists follow changes.
    auto late = Player("Late");
    late->CreateRoom("Later", {});
    Pump();
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(InProcessRoomServiceTest, RoomMessagesWaitWhileDispatchIsPaused) {
    auto a = Player("Alpha");
    auto b = Player("Beta");
    a->CreateRoom("Den", {});
    Pump();
    std::vector<std::string> events;
    auto entered = a->PlayerEnteredRoom.Subscribe([&](const std::string& who) { events.push_back(who); });
    a->SetMessageQueueRunning(false);
    b->JoinRoom("Den");
    Pump();
    EXPECT_TRUE(events.empty());
    a->SetMessageQueueRunning(true);
    Pump();
    EXPECT_EQ(events, (std::vector<std::string>{"Beta"}));
}

TEST_F(InProcessRoomServiceTest, OfflineModeHasOneLocalRoomNobodyElseSees) {
    auto online = Player("Online");
    InProcessRoomClient offline(service, Poster());
    bool connected = false, joined = false;
    auto c1 = offline.ConnectedToServer.Subscribe([&] { connected = true; });
    auto c2 = offline.JoinedRoom.Subscribe([&] { joined = true; });
    offline.SetOfflineMode(true);
    Pump();
    EXPECT_TRUE(connected);
    EXPECT_TRUE(offline.IsConnected());
    offline.CreateRoom({}, {});
    EXPECT_FALSE(offline.CreateRoom("Another", {}));  // only the one room
    Pump();
    EXPECT_TRUE(joined);
    EXPECT_EQ(offline.CurrentRoom()->name, "OfflineRoom");
    EXPECT_TRUE(service.Rooms("2.4").empty());
    EXPECT_FALSE(offline.ConnectUsingSettings("2.4"));
    offline.SetOfflineMode(false);
    EXPECT_FALSE(offline.InRoom());
}

TEST_F(InProcessRoomServiceTest, InactiveLeaveKeepsTheClaimOnAFullRoom) {
    auto a = Player("Alpha");
    auto b = Player("Beta");
    auto c = Player("Gamma");
    a->CreateRoom("Pair", RoomOptions{2});
    b->JoinRoom("Pair");
    Pump();
    b->LeaveRoom(true);
    EXPECT_TRUE(b->LastLeaveWasInactive());
    Pump();
    EXPECT_EQ(a->CurrentRoom()->playerCount, 1);
    bool refused = false;
    auto failed = c->JoinRoomFailed.Subscribe([&](const std::string&) { refused = true; });
    c->JoinRoom("Pair");
    Pump();
    EXPECT_TRUE(refused);
    b->JoinRoom("Pair");
    Pump();
    EXPECT_TRUE(b->InRoom());
    EXPECT_EQ(a->CurrentRoom()->playerCount, 2);
}

TEST_F(InProcessRoomServiceTest, UnreachableServiceReportsTheCause) {
    service.reachable = false;
    InProcessRoomClient client(service, Poster());
    std::optional<platform::DisconnectCause> cause;
    auto d = client.Disconnected.Subscribe([&](platform::DisconnectCause c) { cause = c; });
    client.ConnectUsingSettings("2.4");
    Pump();
    EXPECT_EQ(cause, platform::DisconnectCause::ServerUnreachable);
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(InProcessRoomServiceTest, CallbacksOfAClientDestroyedMeanwhileAreDropped) {
    auto a = Player("Alpha");
    a->CreateRoom("Den", {});
    a.reset();
    Pump();  // must not touch the destroyed client
    EXPECT_TRUE(service.Rooms("2.4").empty());
}

}  // namespace

TEST_F(InProcessRoomServiceTest, NicknamesAndPropertiesReachThePlayersOfTheRoomOnly) {
    auto a = Player("Alpha");
    auto b = Player("Beta");
    // Published before joining: carried into the room.
    b->SetLocalPlayerProperty("CurrentWolfEvolution", 2);
    EXPECT_EQ(a->PlayerName(1), std::nullopt) << "outside a room nobody is known";
    a->CreateRoom("Den", {});
    b->JoinRoom("Den");
    Pump();
    EXPECT_EQ(a->PlayerName(1), "Alpha");
    EXPECT_EQ(a->PlayerName(2), "Beta");
    EXPECT_EQ(a->PlayerName(3), std::nullopt);
    EXPECT_EQ(a->PlayerProperty(2, "CurrentWolfEvolution"), platform::RpcValue(2));
    EXPECT_EQ(a->PlayerProperty(2, "likesCount"), std::nullopt);

    // Changes while in the room, of any kind, show as they are.
    b->SetLocalPlayerName("Grey Paw");
    b->SetLocalPlayerProperty("CurrentWolfEvolution", std::string("lots"));
    EXPECT_EQ(a->PlayerName(2), "Grey Paw");
    EXPECT_EQ(a->PlayerProperty(2, "CurrentWolfEvolution"), platform::RpcValue(std::string("lots")));

    b->LeaveRoom(false);
    Pump();
    EXPECT_EQ(a->PlayerName(2), std::nullopt);
    EXPECT_EQ(a->PlayerProperty(2, "CurrentWolfEvolution"), std::nullopt);
}

TEST_F(InProcessRoomServiceTest, TheOfflineRoomKnowsOnlyTheLocalPlayer) {
    InProcessRoomClient client(service, Poster());
    client.SetLocalPlayerName("Solo");
    client.SetOfflineMode(true);
    client.CreateRoom({}, {});
    client.SetLocalPlayerProperty("CurrentWolfPersonality", 3);
    Pump();
    EXPECT_EQ(client.PlayerName(client.LocalActorNumber()), "Solo");
    EXPECT_EQ(client.PlayerProperty(client.LocalActorNumber(), "CurrentWolfPersonality"),
              platform::RpcValue(3));
    EXPECT_EQ(client.PlayerName(client.LocalActorNumber() + 1), std::nullopt);
}

namespace {

TEST_F(InProcessRoomServiceTest, ADroppedPlayerHearsTheFailureFirstAndRejoinsItsPlace) {
    auto a = Player("Alpha");
    auto b = Player("Beta");
    a->CreateRoom("Den", RoomOptions{2});
    b->JoinRoom("Den");
    Pump();
    const int number = b->LocalActorNumber();
    std::vector<std::string> heard;
    auto failed = b->ConnectionFailed.Subscribe(
        [&](platform::DisconnectCause c) { heard.push_back("failed " + std::to_string(int(c))); });
    auto gone = b->Disconnected.Subscribe(
        [&](platform::DisconnectCause c) { heard.push_back("disconnected " + std::to_string(int(c))); });
    auto joined = b->JoinedRoom.Subscribe([&] { heard.push_back("joined"); });

    service.Drop(*b, platform::DisconnectCause::ServerTimeout);
    Pump();
    EXPECT_EQ(heard, (std::vector<std::string>{"failed 4", "disconnected 4"}));
    EXPECT_FALSE(b->IsConnected());
    EXPECT_EQ(a->CurrentRoom()->playerCount, 1);

    ASSERT_TRUE(b->ReconnectAndRejoin());
    Pump();
    EXPECT_EQ(heard.back(), "joined");
    EXPECT_EQ(b->CurrentRoom()->name, "Den");
    EXPECT_EQ(b->LocalActorNumber(), number);
    EXPECT_FALSE(b->ReconnectAndRejoin());  // connected: nothing to win back
}

TEST_F(InProcessRoomServiceTest, ServerCausesKeepTheirNumbersAndOnlyALostRoomIsRejoined) {
    EXPECT_EQ(static_cast<int>(platform::DisconnectCause::DisconnectByServerUserLimit), 1042);
    EXPECT_EQ(static_cast<int>(platform::DisconnectCause::DisconnectByServerLogic), 1043);
    auto a = Player("Alpha");
    EXPECT_FALSE(a->ReconnectAndRejoin());  // never in a room
    a->CreateRoom("Den", {});
    Pump();
    a->LeaveRoom(false);
    Pump();
    a->JoinLobby();
    Pump();
    service.DropAll(platform::DisconnectCause::DisconnectByServerLogic);
    Pump();
    EXPECT_FALSE(a->IsConnected());
    EXPECT_FALSE(a->ReconnectAndRejoin());  // left for good before the drop

    auto b = Player("Beta");
    b->CreateRoom("Solo", {});
    Pump();
    service.DropAll(platform::DisconnectCause::ServerTimeout);
    Pump();
    std::string failure;
    auto failed = b->JoinRoomFailed.Subscribe([&](const std::string& why) { failure = why; });
    ASSERT_TRUE(b->ReconnectAndRejoin());  // the room emptied with the drop
    Pump();
    EXPECT_EQ(failure, "There is no room named 'Solo'");
}

}  // namespace
