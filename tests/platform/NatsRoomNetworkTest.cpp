/*
 * Plays whole room sessions between several clients in one process, each with its own copies of
 * the shared objects. The fixture supplies the server, the queue and a paintable template, and its
 * helpers connect a player, enter the room "Den" and read the calls a copy has recorded. Tests
 * wait for something that should happen by draining until it shows, and call Settle before
 * checking that something did not. A bare connection stands in for games that crash or send bad
 * messages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "LocalRoomServer.h"
#include "PostQueue.h"
#include "RoomPainter.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "platform/NatsConnection.h"
#include "platform/NatsRoomClient.h"
#include "platform/RoomView.h"

namespace {

using platform::NatsRoomClient;
using platform::RoomView;
using platform::RpcCall;
using platform::RpcTarget;
using platform::RpcValue;

using Painter = test::RoomPainter;

// Players' clients of one local room server in one process, each holding its own copies of the room's
// objects; what they post waits in one queue the test drains.
class NatsRoomNetworkTest : public test::EngineFixture {
protected:
    // The template is registered by name because each client builds its own copy when told of an
    // object. The RoomView gives the copy its shared id, and the Painter records the remote calls
    // that reach it.
    NatsRoomNetworkTest() {
        engine::Prefabs::Register("PaintedTotem", [](engine::GameObject* parent) {
            engine::GameObject* totem = engine::CreateObject("PaintedTotem", parent);
            totem->AddComponent<RoomView>();
            totem->AddComponent<Painter>();
            return totem;
        });
    }
    // Returns once the client is connected. EXPECT is used because ASSERT returns without a value
    // and so cannot stand in a function that returns one. A small presenceSeconds lets a test wait
    // for a silent player to expire.
    std::unique_ptr<NatsRoomClient> Player(const std::string& name, int presenceSeconds = 15) {
        auto client = std::make_unique<NatsRoomClient>(server.Url(), queue.Poster(), presenceSeconds);
        client->SetLocalPlayerName(name);
        EXPECT_TRUE(client->ConnectUsingSettings("2.4"));
        EXPECT_TRUE(queue.DrainUntil([&] { return client->IsConnected(); }));
        return client;
    }
    // Creates the room when options are given and joins it otherwise. One string serves as both
    // result and signal: it turns non-empty on success ("joined") or on refusal (the reason),
    // which ends the wait.
    bool Enter(NatsRoomClient& client, const platform::RoomOptions* create = nullptr) {
        std::string failure;
        auto joined = client.JoinedRoom.Subscribe([&] { failure = "joined"; });
        auto refused = client.JoinRoomFailed.Subscribe([&](const std::string& why) { failure = why; });
        if (create)
            client.CreateRoom("Den", *create);
        else
            client.JoinRoom("Den");
        queue.DrainUntil([&] { return !failure.empty(); });
        // Kept for tests that check the reason of a refusal; after a success it holds "joined".
        lastFailure = failure;
        return client.InRoom();
    }
    // Everything sent so far has come through the server (the callbacks of the others included).
    void Settle() {
        // The condition is never true, so the drain runs to its limit of 300 and delivers whatever
        // arrives meanwhile.
        queue.DrainUntil([] { return false; }, 300);
    }
    // Gives null while the client has no copy of the object, so waits for a late joiner test the
    // pointer before they count its calls.
    static Painter* PainterOf(NatsRoomClient& client, int viewId) {
        RoomView* view = client.FindView(viewId);
        return view ? view->Owner().GetComponent<Painter>() : nullptr;
    }
    // Expects a painter that is not null and calls whose first argument is a string; anything else
    // throws. Senders are appended, so callers clear their list before using it again.
    static std::vector<std::string> Colours(const Painter* painter, std::vector<int>* senders = nullptr) {
        std::vector<std::string> colours;
        for (const RpcCall& call : painter->calls) {
            colours.push_back(std::get<std::string>(call.args.at(0)));
            if (senders) senders->push_back(call.sender);
        }
        return colours;
    }

    // The clients are locals of the tests and go before these members, so the server and the queue
    // outlive them.
    test::LocalRoomServer server;
    test::PostQueue queue;
    std::string lastFailure;
};

TEST_F(NatsRoomNetworkTest, ObjectsAndBufferedCallsReachPlayersAndLateJoinersWithTheSendersNumber) {
    ASSERT_TRUE(server.Running());
    auto alpha = Player("Alpha");
    auto beta = Player("Beta");
    const platform::RoomOptions options{12, true, true};
    ASSERT_TRUE(Enter(*alpha, &options));
    ASSERT_TRUE(Enter(*beta));

    engine::GameObject* made = alpha->Instantiate("PaintedTotem", {1, 2, 3}, {1, 0, 0, 0}, 0);
    ASSERT_NE(made, nullptr);
    // The id is the same in every client's copy and is how the tests find it. It is taken now
    // because the object itself is destroyed later on.
    const int id = made->GetComponent<RoomView>()->ViewId();
    ASSERT_TRUE(queue.DrainUntil([&] { return beta->FindView(id) != nullptr; }));
    EXPECT_EQ(beta->FindView(id)->OwnerActorNumber(), alpha->LocalActorNumber());
    EXPECT_FALSE(beta->FindView(id)->IsMine());
    EXPECT_EQ(beta->FindView(id)->Owner().transform.Position().y, 2.0f);

    ASSERT_TRUE(alpha->SendRpc(id, "Paint", RpcTarget::AllBuffered, {std::string("red")}));
    ASSERT_TRUE(alpha->SendRpc(id, "Paint", RpcTarget::Others, {std::string("blue")}));
    // Beta gets both: red goes to all, and blue to everyone but the sender.
    ASSERT_TRUE(queue.DrainUntil([&] { return PainterOf(*beta, id)->calls.size() == 2; }));
    std::vector<int> senders;
    EXPECT_EQ(Colours(PainterOf(*beta, id), &senders), (std::vector<std::string>{"red", "blue"}));
    EXPECT_EQ(senders, (std::vector<int>{alpha->LocalActorNumber(), alpha->LocalActorNumber()}));
    // Sent after red reached it (the server orders each sender's messages, not those of two senders).
    ASSERT_TRUE(beta->SendRpc(id, "Paint", RpcTarget::OthersBuffered, {std::string("green")}));
    // Alpha also has two calls, but different ones: its own red, since AllBuffered includes the
    // sender, and beta's green. Blue does not come back to it.
    ASSERT_TRUE(queue.DrainUntil([&] { return PainterOf(*alpha, id)->calls.size() == 2; }));
    senders.clear();
    EXPECT_EQ(Colours(PainterOf(*alpha, id), &senders), (std::vector<std::string>{"red", "green"}));
    EXPECT_EQ(senders.back(), beta->LocalActorNumber());

    // A late joiner gets the object and the buffered calls in order, with their senders, not the others.
    auto gamma = Player("Gamma");
    ASSERT_TRUE(Enter(*gamma));
    // The copy may not exist yet, so the pointer is tested first. Red and green were buffered and
    // blue was not, hence two calls.
    ASSERT_TRUE(
        queue.DrainUntil([&] { return PainterOf(*gamma, id) && PainterOf(*gamma, id)->calls.size() == 2; }));
    // Leaves time for a third call to show, in case blue had been kept after all.
    Settle();
    senders.clear();
    EXPECT_EQ(Colours(PainterOf(*gamma, id), &senders), (std::vector<std::string>{"red", "green"}));
    EXPECT_EQ(senders, (std::vector<int>{alpha->LocalActorNumber(), beta->LocalActorNumber()}));
    EXPECT_EQ(gamma->FindView(id)->Owner().transform.Position().z, 3.0f);

    // A call to one player reaches that player only and is not kept.
    ASSERT_TRUE(gamma->SendRpcTo(id, "Paint", alpha->LocalActorNumber(), {std::string("to alpha")}));
    // Red, green and now the direct call make three.
    ASSERT_TRUE(queue.DrainUntil([&] { return PainterOf(*alpha, id)->calls.size() == 3; }));
    EXPECT_EQ(PainterOf(*alpha, id)->calls.back().sender, gamma->LocalActorNumber());
    Settle();
    EXPECT_EQ(PainterOf(*beta, id)->calls.size(), 2u);
    // No player has this number, so the call is refused at once and not sent into nowhere.
    EXPECT_FALSE(gamma->SendRpcTo(id, "Paint", 999999, {std::string("nobody")}));

    // Only the owner removes it, for everybody and for those who come later.
    EXPECT_FALSE(beta->Destroy(&beta->FindView(id)->Owner()));
    ASSERT_TRUE(alpha->Destroy(made));
    ASSERT_TRUE(queue.DrainUntil([&] { return !beta->FindView(id) && !gamma->FindView(id); }));
    // A second object gives the next joiner something to wait for: once it is there, the absence
    // of the first means it was removed and not merely late.
    engine::GameObject* second = alpha->Instantiate("PaintedTotem", {}, {1, 0, 0, 0}, 0);
    const int secondId = second->GetComponent<RoomView>()->ViewId();
    auto delta = Player("Delta");
    ASSERT_TRUE(Enter(*delta));
    ASSERT_TRUE(queue.DrainUntil([&] { return delta->FindView(secondId) != nullptr; }));
    Settle();
    EXPECT_EQ(delta->FindView(id), nullptr);

    // A player who leaves for good takes their objects along, for those in the room and those to come.
    ASSERT_TRUE(alpha->LeaveRoom(false));
    ASSERT_TRUE(queue.DrainUntil([&] { return !beta->FindView(secondId) && !delta->FindView(secondId); }));
    // There is no object left to wait for here, so the test settles before it checks that nothing
    // came.
    auto epsilon = Player("Epsilon");
    ASSERT_TRUE(Enter(*epsilon));
    Settle();
    EXPECT_EQ(epsilon->FindView(secondId), nullptr);
}

TEST_F(NatsRoomNetworkTest, ALateJoinerThatPausesOnJoiningGetsTheRoomsObjectsWhenItResumes) {
    ASSERT_TRUE(server.Running());
    auto alpha = Player("Alpha");
    const platform::RoomOptions options{12, true, true};
    ASSERT_TRUE(Enter(*alpha, &options));
    const int id =
        alpha->Instantiate("PaintedTotem", {}, {1, 0, 0, 0}, 0)->GetComponent<RoomView>()->ViewId();
    ASSERT_TRUE(alpha->SendRpc(id, "Paint", RpcTarget::OthersBuffered, {std::string("red")}));
    auto beta = Player("Beta");
    // Pausing inside the callback stops delivery at the moment of joining, before the room's kept
    // objects have been handed over.
    auto pause = beta->JoinedRoom.Subscribe([&] { beta->SetMessageQueueRunning(false); });
    ASSERT_TRUE(Enter(*beta));
    Settle();
    // Still absent after settling, so the messages are held back while paused; resuming must
    // deliver both the object and its buffered call.
    EXPECT_EQ(beta->FindView(id), nullptr);
    beta->SetMessageQueueRunning(true);
    ASSERT_TRUE(
        queue.DrainUntil([&] { return PainterOf(*beta, id) && PainterOf(*beta, id)->calls.size() == 1; }));
}

TEST_F(NatsRoomNetworkTest, AFullRoomRefusesAnotherPlayerAsTheInProcessServiceDoes) {
    ASSERT_TRUE(server.Running());
    auto alpha = Player("Alpha");
    auto beta = Player("Beta");
    const platform::RoomOptions two{2, true, true};
    ASSERT_TRUE(Enter(*alpha, &two));
    ASSERT_TRUE(Enter(*beta));
    // A player who never looked at the lobby asks the server, not a list of its own.
    auto gamma = Player("Gamma");
    EXPECT_FALSE(Enter(*gamma));
    EXPECT_EQ(lastFailure, "The room 'Den' is full");
    ASSERT_TRUE(beta->LeaveRoom(false));
    // Lets beta's departure take effect before gamma, refused a moment ago, tries again with the
    // same client.
    Settle();
    EXPECT_TRUE(Enter(*gamma)) << lastFailure;
}

// A game that crashes: it puts its records on the server as a game does, then falls silent without a
// goodbye. Version "2.4" and the room "Den" as the server's keys name them.
struct CrashingGame {
    explicit CrashingGame(test::PostQueue& queue) : connection(queue.Poster()) {}
    // Each step needs the one before, so the first failure ends it. The records are requests,
    // answered by the server before the hello is published, so whoever hears the hello finds them
    // in place.
    bool Enter(const std::string& url, bool createRoom) {
        if (!connection.Connect(url)) return false;
        // The server gives out this number, so it is known only after connecting.
        const std::string me = std::to_string(connection.ClientId());
        if (createRoom &&
            !connection.Request("$KV.KESTRUNE_ROOMS.322e34.44656e", NatsRoomClient::Pack({"12", "1", "1"})))
            return false;
        // The presence record is written once and not renewed, which is what lets it expire. In
        // the keys, 322e34 is the hex of "2.4" and 44656e that of "Den".
        return connection.Request("$KV.KESTRUNE_PRESENCE.322e34.44656e." + me, "1") &&
               connection.Publish("kestrune.322e34.room.44656e",
                                  NatsRoomClient::Pack({"hello", me, "Crashing"}));
    }
    platform::NatsConnection connection;
};

TEST_F(NatsRoomNetworkTest, AGameThatFallsSilentLeavesItsRoomAndTheListAfterTheExpiry) {
    ASSERT_TRUE(server.Running());
    auto lobby = Player("Lobby", 1);  // sets the server's store up, with presence kept for a second
    std::vector<platform::RoomInfo> listed;
    auto updates = lobby->RoomListUpdated.Subscribe([&](const auto& rooms) { listed = rooms; });
    {
        CrashingGame crashing(queue);
        ASSERT_TRUE(crashing.Enter(server.Url(), true));
        ASSERT_TRUE(lobby->JoinLobby());
        ASSERT_TRUE(queue.DrainUntil([&] { return listed.size() == 1; }));
        // The limit of 12 and both flags come from the room record, and the one player from the
        // presence record.
        EXPECT_EQ(listed[0], (platform::RoomInfo{"Den", 1, 12, true, true}));
        // Ends the connection without a farewell message, so the presence record stays behind
        // until it expires.
        crashing.connection.Close();
    }
    // A limit of 4000 leaves time for the one-second presence to run out and for the lobby to
    // notice.
    ASSERT_TRUE(queue.DrainUntil([&] { return listed.empty(); }, 4000));

    // A member who falls silent leaves the room of the others.
    auto watcher = Player("Watcher", 1);
    const platform::RoomOptions options{12, true, true};
    ASSERT_TRUE(Enter(*watcher, &options));
    std::vector<std::string> entered, left;
    auto e = watcher->PlayerEnteredRoom.Subscribe([&](const std::string& who) { entered.push_back(who); });
    auto l = watcher->PlayerLeftRoom.Subscribe([&](const std::string& who) { left.push_back(who); });
    CrashingGame member(queue);
    // Joins the watcher's room by writing presence alone, without a room record.
    ASSERT_TRUE(member.Enter(server.Url(), false));
    ASSERT_TRUE(queue.DrainUntil([&] { return !entered.empty(); }));
    EXPECT_EQ(watcher->CurrentRoom()->playerCount, 2);
    member.connection.Close();
    ASSERT_TRUE(queue.DrainUntil([&] { return !left.empty(); }, 4000));
    // The name is the one sent in the hello, so it must be remembered after the record itself has
    // gone.
    EXPECT_EQ(left, std::vector<std::string>{"Crashing"});
    EXPECT_EQ(watcher->CurrentRoom()->playerCount, 1);
}

TEST_F(NatsRoomNetworkTest, MalformedOrForeignKeptMessagesAreRefusedWithAMessage) {
    ASSERT_TRUE(server.Running());
    auto alpha = Player("Alpha");
    const platform::RoomOptions options{12, true, true};
    ASSERT_TRUE(Enter(*alpha, &options));
    // Enters the room properly first, so that its messages pass as those of a member and are
    // refused for their own faults.
    CrashingGame peer(queue);
    ASSERT_TRUE(peer.Enter(server.Url(), false));
    Settle();
    const std::string me = std::to_string(peer.connection.ClientId());
    const std::string other = std::to_string(alpha->LocalActorNumber());
    const std::string buf = "kestrune.322e34.buf.44656e";
    // A "make" message names its sender, a view id, a template, three numbers of position and four
    // of rotation. The view id begins with its owner's number, as 77777001 does for player 77777,
    // so an id built on another player's number is refused. "fnan" is a position that is not a
    // number.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"4:junk", "buffered room message is malformed"},
        // an object said to be another player's
        {NatsRoomClient::Pack(
             {"make", me, "1", other + "001", "PaintedTotem", "f0", "f0", "f0", "f1", "f0", "f0", "f0"}),
         "buffered room message is malformed"},
        {NatsRoomClient::Pack(
             {"make", me, "2", me + "001", "PaintedTotem", "fnan", "f0", "f0", "f1", "f0", "f0", "f0"}),
         "buffered room message is malformed"},
        {NatsRoomClient::Pack(
             {"make", me, "3", me + "001", "NoSuchTemplate", "f0", "f0", "f0", "f1", "f0", "f0", "f0"}),
         "unknown template 'NoSuchTemplate'"},
        {NatsRoomClient::Pack(
             {"make", "77777", "1", "77777001", "PaintedTotem", "f0", "f0", "f0", "f1", "f0", "f0", "f0"}),
         "from player 77777, who is not in the room"},
    };
    for (const auto& [payload, expected] : cases) {
        // A new capture for each case, because several expect the same text and an earlier line
        // would satisfy a later one.
        test::LogCapture log;
        ASSERT_TRUE(peer.connection.Publish(buf, payload));
        EXPECT_TRUE(queue.DrainUntil([&] { return log.HasSubstring(expected); })) << expected;
    }
    // Alpha has made no object in this test, so the bad argument "x1" must be reported without one
    // to receive the call.
    test::LogCapture log;
    ASSERT_TRUE(peer.connection.Publish("kestrune.322e34.room.44656e",
                                        NatsRoomClient::Pack({"call", me, other + "001", "Paint", "x1"})));
    EXPECT_TRUE(queue.DrainUntil(
        [&] { return log.HasSubstring("argument of the remote call 'Paint' is malformed"); }));
}

}  // namespace
