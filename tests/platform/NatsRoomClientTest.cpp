/*
 * Checks the room client as its users see it: lobby lists, joining, player names and properties,
 * and disconnect causes. Most tests start a local server, connect one or two clients that post to
 * one shared queue, and drain it until the awaited event or state appears. A bare connection plays
 * the faulty peer where a message is needed that a client would not send.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalRoomServer.h"
#include "LogCapture.h"
#include "PostQueue.h"
#include "platform/NatsRoomClient.h"

namespace {

using platform::DisconnectCause;
using platform::NatsRoomClient;
using platform::RpcValue;

TEST(NatsRoomClientTest, PeerMessagesAreUnpackedOnlyWhenWellFormed) {
    const std::string packed = NatsRoomClient::Pack({"state", "12", "", "a:b"});
    EXPECT_EQ(NatsRoomClient::Unpack(packed), (std::vector<std::string>{"state", "12", "", "a:b"}));
    // The refused inputs show the form: a decimal length, a colon, then that many bytes. "5:abc"
    // promises five bytes and has three, and "3:abc2:" has a sound first field but a second one
    // cut short, which spoils the whole message.
    for (const char* bad : {"", "5:abc", "x:abc", "3abc", ":abc", "-1:a", "99999999:a", "3:abc2:"}) {
        EXPECT_FALSE(NatsRoomClient::Unpack(bad).has_value()) << bad;
    }
}

TEST(NatsRoomClientTest, TwoClientsSeeEachOthersRoomNamesAndProperties) {
    test::LocalRoomServer server;
    ASSERT_TRUE(server.Running());
    test::PostQueue queue;
    NatsRoomClient a(server.Url(), queue.Poster());
    NatsRoomClient b(server.Url(), queue.Poster());
    bool aConnected = false, bConnected = false, aJoined = false, bJoined = false;
    std::vector<platform::RoomInfo> bList;
    std::vector<std::string> aEntered;
    auto c1 = a.ConnectedToServer.Subscribe([&] { aConnected = true; });
    auto c2 = b.ConnectedToServer.Subscribe([&] { bConnected = true; });
    auto c3 = a.JoinedRoom.Subscribe([&] { aJoined = true; });
    auto c4 = b.JoinedRoom.Subscribe([&] { bJoined = true; });
    auto c5 = b.RoomListUpdated.Subscribe([&](const auto& rooms) { bList = rooms; });
    auto c6 = a.PlayerEnteredRoom.Subscribe([&](const std::string& who) { aEntered.push_back(who); });

    // Name and property are set before there is a connection or a room, and must still reach the
    // other player after joining.
    a.SetLocalPlayerName("Ash");
    a.SetLocalPlayerProperty("level", RpcValue{7});
    b.SetLocalPlayerName("Birch");
    ASSERT_TRUE(a.ConnectUsingSettings("1.0"));
    ASSERT_TRUE(b.ConnectUsingSettings("1.0"));
    ASSERT_TRUE(queue.DrainUntil([&] { return aConnected && bConnected; }));
    ASSERT_TRUE(a.CreateRoom("Den", {4, true, true}));
    ASSERT_TRUE(queue.DrainUntil([&] { return aJoined; }));

    // The lobby is entered after the room was made, so the list must also show rooms that already
    // exist.
    ASSERT_TRUE(b.JoinLobby());
    ASSERT_TRUE(queue.DrainUntil([&] { return !bList.empty(); }));
    // One player is inside and four are allowed, followed by the two flags in the order they were
    // given to CreateRoom.
    EXPECT_EQ(bList[0], (platform::RoomInfo{"Den", 1, 4, true, true}));
    ASSERT_TRUE(b.JoinRoom("Den"));
    // The two events belong to different clients and may come in either order, so both are
    // awaited.
    ASSERT_TRUE(queue.DrainUntil([&] { return bJoined && !aEntered.empty(); }));
    EXPECT_EQ(aEntered, std::vector<std::string>{"Birch"});
    // What the newcomer knows of players already inside may come later than its own join, so it is
    // awaited before the names are compared.
    ASSERT_TRUE(queue.DrainUntil([&] { return b.PlayerName(a.LocalActorNumber()).has_value(); }));
    EXPECT_NE(a.LocalActorNumber(), b.LocalActorNumber());
    EXPECT_EQ(b.PlayerName(a.LocalActorNumber()), "Ash");
    EXPECT_EQ(a.PlayerName(b.LocalActorNumber()), "Birch");
    EXPECT_EQ(b.PlayerProperty(a.LocalActorNumber(), "level"), RpcValue{7});

    b.SetLocalPlayerProperty("wolf", RpcValue{std::string("grey")});
    // This property was not set before, so its mere presence shows that the change made inside the
    // room has arrived.
    ASSERT_TRUE(queue.DrainUntil([&] { return a.PlayerProperty(b.LocalActorNumber(), "wolf").has_value(); }));
    EXPECT_EQ(a.PlayerProperty(b.LocalActorNumber(), "wolf"), RpcValue{std::string("grey")});
    EXPECT_EQ(a.CurrentRoom()->playerCount, 2);
}

TEST(NatsRoomClientTest, PlayersAreFoundByTheirNumbersOnAServerThatHasTakenManyConnections) {
    test::LocalRoomServer server;
    ASSERT_TRUE(server.Running());
    test::PostQueue queue;
    // Every connection the server ever took counts: a long-running server hands out large numbers.
    for (int i = 0; i < 300; ++i) {
        // Closed at the end of each round, so 300 numbers are used up while few connections are
        // open at a time.
        platform::NatsConnection passing(queue.Poster());
        ASSERT_TRUE(passing.Connect(server.Url()));
    }
    NatsRoomClient a(server.Url(), queue.Poster());
    NatsRoomClient b(server.Url(), queue.Poster());
    a.SetLocalPlayerName("Ash");
    b.SetLocalPlayerName("Birch");
    ASSERT_TRUE(a.ConnectUsingSettings("1.0"));
    ASSERT_TRUE(b.ConnectUsingSettings("1.0"));
    ASSERT_TRUE(queue.DrainUntil([&] { return a.IsConnected() && b.IsConnected(); }));
    // Being connected is not enough: until a room is joined there are no players to number.
    EXPECT_TRUE(a.PlayerNumbers().empty());
    ASSERT_TRUE(a.CreateRoom("Den", {12, true, true}));
    ASSERT_TRUE(queue.DrainUntil([&] { return a.InRoom(); }));
    ASSERT_TRUE(b.JoinRoom("Den"));
    // Each client learns of the other separately, so both lists must reach two before they are
    // compared.
    ASSERT_TRUE(
        queue.DrainUntil([&] { return a.PlayerNumbers().size() == 2 && b.PlayerNumbers().size() == 2; }));
    // With 300 connections taken earlier, the number must lie above what one byte can hold.
    EXPECT_GT(a.LocalActorNumber(), 256);
    // Compares order as well as content, so both clients must list the players alike.
    EXPECT_EQ(a.PlayerNumbers(), b.PlayerNumbers());
    for (int actor : a.PlayerNumbers()) EXPECT_TRUE(a.PlayerName(actor).has_value()) << actor;
}

TEST(NatsRoomClientTest, ServerGoingAwayTellsConnectionFailedThenDisconnected) {
    test::LocalRoomServer server;
    ASSERT_TRUE(server.Running());
    test::PostQueue queue;
    NatsRoomClient a(server.Url(), queue.Poster());
    std::vector<std::string> events;
    auto c1 = a.ConnectedToServer.Subscribe([&] { events.push_back("connected"); });
    auto c2 = a.ConnectionFailed.Subscribe(
        [&](DisconnectCause c) { events.push_back("failed " + std::to_string(static_cast<int>(c))); });
    auto c3 = a.Disconnected.Subscribe(
        [&](DisconnectCause c) { events.push_back("disconnected " + std::to_string(static_cast<int>(c))); });
    ASSERT_TRUE(a.ConnectUsingSettings("1.0"));
    // Asked for without draining the queue first, so the room is requested before the connected
    // event has been raised.
    ASSERT_TRUE(a.CreateRoom("Den", {}));
    ASSERT_TRUE(queue.DrainUntil([&] { return a.InRoom() && !events.empty(); }));
    server.Stop();
    ASSERT_TRUE(queue.DrainUntil([&] { return events.size() >= 3; }));
    // The causes are compared as enum values, so renumbering DisconnectCause changes these
    // strings. The order matters too: the failure is told before the disconnect.
    EXPECT_EQ(events, (std::vector<std::string>{"connected", "failed 4", "disconnected 4"}));
    EXPECT_FALSE(a.IsConnected());
    EXPECT_FALSE(a.InRoom());

    // With no server at all: unreachable.
    std::vector<DisconnectCause> causes;
    // Subscribed after the first loss, so this list holds the causes of the second attempt alone.
    auto c4 = a.Disconnected.Subscribe([&](DisconnectCause c) { causes.push_back(c); });
    // The call returns true even with no server there, and the failure arrives later as an event.
    ASSERT_TRUE(a.ConnectUsingSettings("1.0"));
    ASSERT_TRUE(queue.DrainUntil([&] { return !causes.empty(); }));
    EXPECT_EQ(causes, std::vector<DisconnectCause>{DisconnectCause::ServerUnreachable});
}

TEST(NatsRoomClientTest, AMalformedPeerMessageIsRefusedWithAMessage) {
    test::LogCapture log;
    test::LocalRoomServer server;
    ASSERT_TRUE(server.Running());
    test::PostQueue queue;
    NatsRoomClient a(server.Url(), queue.Poster());
    ASSERT_TRUE(a.ConnectUsingSettings("1.0"));
    ASSERT_TRUE(a.JoinLobby());
    platform::NatsConnection peer(queue.Poster());
    ASSERT_TRUE(peer.Connect(server.Url()));
    // The version is written as the hex of its characters: "1" is 31, "." is 2e and "0" is 30.
    // This keeps the dot out of the subject, where it would separate parts.
    const std::string lobby = "kestrune.312e30.lobby";  // the subject of version "1.0"
    // Promises nine bytes but only seven follow, so it cannot be unpacked.
    ASSERT_TRUE(peer.Publish(lobby, "9:garbage"));
    // Packed correctly, so it has to be refused for what it says and not for its form.
    ASSERT_TRUE(peer.Publish(lobby, NatsRoomClient::Pack({"room", "Den", "1", "0", "1", "1", "5"})));
    ASSERT_TRUE(queue.DrainUntil([&] {
        return log.HasSubstring("unknown lobby message") && log.HasSubstring("lobby message is malformed");
    }));
    // What the server keeps is checked as well: a presence record whose room name is not hex.
    ASSERT_TRUE(peer.Request("$KV.KESTRUNE_PRESENCE.312e30.zz.5", "1"));
    // Tells the client that something changed, which makes it look at the kept records and come
    // upon the bad one.
    ASSERT_TRUE(peer.Publish(lobby, NatsRoomClient::Pack({"changed"})));
    ASSERT_TRUE(queue.DrainUntil([&] { return log.HasSubstring("presence record 'zz.5' is malformed"); }));
    // Nothing that was refused may leave a trace, including the room "Den" that the second message
    // announced.
    EXPECT_TRUE(a.RoomList().empty());
}

}  // namespace
