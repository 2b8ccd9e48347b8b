/*
 * Checks how room names are built and read, which rooms a player may join or see, and how the
 * connector gets from a connection to a room. The first two tests call static functions with fixed
 * names and counts. The others run the connector against an in-process service, where peers open
 * rooms and a scripted trip supplies the wishes and counts the loads. A load counted by the trip
 * is the sign that the connector has finished, so most waits look for it.
 */
#include <gtest/gtest.h>

#include "RoomSupport.h"
#include "engine/GameObject.h"
#include "online/PhotonConnector.h"
#include "online/RoomNameUtility.h"

namespace {

using Kestrune::PhotonConnector;
using Kestrune::RoomNameUtility;
using Kestrune::RoomType;
using platform::RoomInfo;

TEST(RoomNameUtilityTest, NamesCarryTypeIdAndDisplayNameAndOnlyMainIsATypeToJoin) {
    EXPECT_EQ(RoomNameUtility::GetDisplayRoomName("MAIN 004217 Wolf Room"), "Wolf Room");
    EXPECT_EQ(RoomNameUtility::GetDisplayRoomName("ABCDEFGHIJKLM"), "ABCDEFGHIJKLM");  // 13: whole
    // The cut is a fixed 12 characters, which fits MAIN, six digits and two spaces. START is one
    // letter longer, so the space after its digits stays in the result.
    EXPECT_EQ(RoomNameUtility::GetDisplayRoomName("START 123456 Hunters"), " Hunters");
    EXPECT_EQ(RoomNameUtility::GetRoomType("MAIN 004217 Wolf Room"), RoomType::MAIN);
    EXPECT_EQ(RoomNameUtility::GetRoomType("START 123456 Hunters"), RoomType::INVALID);
    EXPECT_EQ(RoomNameUtility::GetRoomType("MAI"), RoomType::INVALID);
    // Five characters for the type and its space, six digits, a space and Den make 15. The first
    // non-digit from position 5 on is therefore at 11.
    const std::string full = RoomNameUtility::CreateFullRoomName("Den", RoomType::MAIN);
    ASSERT_EQ(full.size(), 15u);
    EXPECT_EQ(full.substr(0, 5), "MAIN ");
    EXPECT_EQ(full.find_first_not_of("0123456789", 5), 11u);
    EXPECT_EQ(full.substr(11), " Den");
    const std::string solo = RoomNameUtility::GetRandomRoomString();
    EXPECT_EQ(solo.size(), 9u);
    EXPECT_EQ(solo.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
}

TEST(PhotonConnectorFilterTest, RandomJoinersLeaveTwoPlacesAndBadNamesAreNeitherJoinedNorListed) {
    struct Case {
        RoomInfo room;
        bool randomJoin, listed;
    };
    // The numbers are players and places. At 9 of 12 a random joiner becomes the tenth and leaves
    // two places; at 10 only one would be left, so the room is passed over, yet it stays listed
    // until it is full.
    const Case cases[] = {
        {{"MAIN 000001 Den", 9, 12}, true, true},
        {{"MAIN 000001 Den", 10, 12}, false, true},
        {{"MAIN 000001 Den", 11, 12}, false, true},
        {{"MAIN 000001 Den", 12, 12}, false, false},
        {{"START 000001 Den", 1, 12}, false, false},
        {{"MAIN 000001 Den", 1, 12, true, false}, false, false},  // invisible
        {{"MAIN 000001 whore den", 1, 12}, false, false},         // heavy
        {{"MAIN 000001 bastards", 1, 12}, false, false},          // hidden
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PhotonConnector::RandomRoomJoinFilter(c.room, RoomType::MAIN), c.randomJoin) << c.room.name;
        EXPECT_EQ(PhotonConnector::DisplayRoomFilter(c.room, RoomType::MAIN), c.listed) << c.room.name;
    }
}

class PhotonConnectorTest : public test::RoomFixture {
protected:
    void Enter() {
        Build([&] {
            engine::GameObject* loader = Create("Trans");
            trip = loader->AddComponent<test::ScriptedTrip>();
            connector = loader->AddComponent<PhotonConnector>();
        });
        RunFrames(1);
    }
    test::ScriptedTrip* trip = nullptr;
    PhotonConnector* connector = nullptr;
};

TEST_F(PhotonConnectorTest, AnUnreachableServiceEndsInTheOfflineRoomAndGoesOn) {
    service.reachable = false;
    Enter();
    connector->ConnectToPhoton();
    ASSERT_TRUE(RunUntil([&] { return trip->loads > 0; }, 5));
    EXPECT_TRUE(client.OfflineMode());
    EXPECT_TRUE(client.InRoom());
    EXPECT_EQ(RoomNameUtility::GetRoomType(client.CurrentRoom()->name), RoomType::MAIN);
    // By the time the trip is told to load, the connector has stopped the message queue.
    EXPECT_FALSE(client.IsMessageQueueRunning());
}

TEST_F(PhotonConnectorTest, ARoomWithPlacesIsJoinedAtRandomAfterTheDelayAndAFullOneIsPassedOver) {
    auto host = Peer("Host");
    RunFrames(1);
    host->CreateRoom("MAIN 000001 Den", {12});
    auto other = Peer("Other");
    RunFrames(1);
    // One of the two places is taken by the peer itself, so a joiner would leave none free and the
    // random join has to skip this room.
    other->CreateRoom("MAIN 000002 Pair", {2});
    Enter();
    connector->ConnectToPhoton();
    RunFor(1);
    EXPECT_FALSE(client.InRoom()) << "the random join waits 2 s";
    ASSERT_TRUE(RunUntil([&] { return trip->loads > 0; }, 3));
    EXPECT_EQ(client.CurrentRoom()->name, "MAIN 000001 Den");
    EXPECT_EQ(client.AppVersion(), "2.4");
}

TEST_F(PhotonConnectorTest, ThePreviousRoomIsRejoinedAtOnceAndAStartTripAlwaysCreates) {
    auto host = Peer("Host");
    RunFrames(1);
    host->CreateRoom("MAIN 000001 Den", {12});
    Enter();
    trip->previous = RoomInfo{"MAIN 000001 Den", 1, 12};
    connector->ConnectToPhoton();
    // Half a second is shorter than the 2 s a random join waits, so getting in by then shows that
    // the wait was skipped.
    ASSERT_TRUE(RunUntil([&] { return trip->loads > 0; }, 0.5));
    EXPECT_EQ(client.CurrentRoom()->name, "MAIN 000001 Den");

    client.LeaveRoom(false);
    RunFrames(1);
    trip->type = RoomType::START;
    // Without this reset, RunUntil would be satisfied at once by the load counted for the first
    // trip.
    trip->loads = 0;
    connector->JoinRandomRoom(RoomType::START);
    ASSERT_TRUE(RunUntil([&] { return trip->loads > 0; }, 0.5));
    EXPECT_EQ(client.CurrentRoom()->name.substr(0, 6), "START ");
    EXPECT_EQ(client.CurrentRoom()->maxPlayers, 12);
}

TEST_F(PhotonConnectorTest, TheListShowsOnlyListableRoomsWhenThePlayerChooses) {
    auto host = Peer("Host");
    RunFrames(1);
    host->CreateRoom("MAIN 000001 Den", {12});
    auto rude = Peer("Rude");
    RunFrames(1);
    rude->CreateRoom("MAIN 000002 whore", {12});
    Enter();
    trip->showList = true;
    connector->ConnectToPhoton();
    // 3 s is past the delay of a random join, so still being in no room shows that the choice is
    // left to the player.
    RunFor(3);
    EXPECT_FALSE(client.InRoom());
    ASSERT_EQ(trip->listed.size(), 1u);
    EXPECT_EQ(trip->listed[0].name, "MAIN 000001 Den");
}

}  // namespace
