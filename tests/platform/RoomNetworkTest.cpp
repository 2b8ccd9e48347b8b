/*
 * Runs several room clients against one in-process service and checks what each of them sees of
 * objects, remote calls, poses and nicknames. Clients post their callbacks into one shared queue
 * that only Pump() runs, so a test can look at the state before and after delivery. A view id
 * names the same object in every client, while each client holds its own copy of it. Templates are
 * registered by the fixture's constructor, before a client asks for them by name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "RoomPainter.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "platform/InProcessRoomClient.h"
#include "platform/InProcessRoomService.h"
#include "platform/RoomTransformView.h"
#include "platform/RoomView.h"

namespace {

using platform::InProcessRoomClient;
using platform::RoomView;
using platform::RpcCall;
using platform::RpcTarget;

using Painter = test::RoomPainter;

// Several players' clients in one process, each holding its own copies of the room's objects; their
// callbacks wait in one queue that Pump() runs, as the next frame would.
class RoomNetworkTest : public test::EngineFixture {
protected:
    RoomNetworkTest() {
        // This template has no room components of its own; the views the tests find on a Totem
        // were put there by Instantiate.
        engine::Prefabs::Register(
            "Totem", [](engine::GameObject* parent) { return engine::CreateObject("Totem", parent); });
        engine::Prefabs::Register("PaintedTotem", [](engine::GameObject* parent) {
            engine::GameObject* totem = engine::CreateObject("PaintedTotem", parent);
            // The view has to be there before the painter, which looks for it in OnCreate and
            // registers nothing when it finds none.
            totem->AddComponent<RoomView>();
            totem->AddComponent<Painter>();
            return totem;
        });
    }
    // Runs until nothing is left, including what the actions post themselves, so a request, its
    // answer and what follows from it all settle in one call. An action that kept posting another
    // would keep this from returning.
    void Pump() {
        while (!queue_.empty()) {
            // The batch is moved out first because an action may post to queue_, and growing the
            // vector being walked would invalidate the loop.
            auto pending = std::move(queue_);
            queue_.clear();
            for (auto& action : pending) action();
        }
    }
    // Makes a connected client and, unless join is false, brings it into the room. Tests pass
    // false when they must subscribe to an event before joining or want no shared room. The
    // client's callback keeps a pointer to the fixture; clients are locals of a test body, so they
    // go first.
    std::unique_ptr<InProcessRoomClient> Player(const std::string& name, bool join = true) {
        auto client = std::make_unique<InProcessRoomClient>(
            service, [this](std::function<void()> action) { queue_.push_back(std::move(action)); });
        client->SetLocalPlayerName(name);
        client->ConnectUsingSettings("2.4");
        // The connection's answer has to be delivered before a room can be asked for.
        Pump();
        if (join) Join(*client);
        return client;
    }
    void Join(InProcessRoomClient& client) {
        // The first player finds no room and has to make it. A join can be refused at once, which
        // is seen here, or be accepted and fail later, which shows only after Pump() as not being
        // in a room; the second CreateRoom covers that case.
        if (!client.JoinRoom("Den")) client.CreateRoom("Den", {});
        Pump();
        if (!client.InRoom()) client.CreateRoom("Den", {});
        Pump();
    }

    platform::InProcessRoomService service;
    std::vector<std::function<void()>> queue_;
};

TEST_F(RoomNetworkTest, ObjectsReachEveryPlayerWithTheirOwnerAndLateJoinersToo) {
    auto alpha = Player("Alpha");
    auto beta = Player("Beta");
    // Numbers are given in the order of joining, starting at 1. Other tests here rely on this when
    // they write player 1 or 2 directly.
    EXPECT_EQ(alpha->LocalActorNumber(), 1);
    EXPECT_EQ(beta->LocalActorNumber(), 2);

    // The maker gets its own copy during the call, before Pump(); the others get theirs when their
    // callbacks run.
    engine::GameObject* mine = alpha->Instantiate("Totem", {1, 2, 3}, engine::math::Identity(), 0);
    ASSERT_TRUE(mine);
    RoomView* view = mine->GetComponent<RoomView>();
    ASSERT_TRUE(view && view->IsMine());
    EXPECT_TRUE(mine->GetComponent<platform::RoomTransformView>());
    EXPECT_EQ(beta->FindView(view->ViewId()), nullptr);  // on its way
    Pump();
    RoomView* betaCopy = beta->FindView(view->ViewId());
    ASSERT_TRUE(betaCopy);
    // Both copies live in one process, so this shows that beta made its own object and was not
    // handed alpha's.
    EXPECT_NE(&betaCopy->Owner(), mine);
    EXPECT_FALSE(betaCopy->IsMine());
    EXPECT_EQ(betaCopy->OwnerActorNumber(), 1);
    EXPECT_EQ(betaCopy->Owner().transform.Position(), engine::Vector3(1, 2, 3));

    // Gamma joins after the object was made, and the Pump() inside Player() has already delivered
    // it.
    auto gamma = Player("Gamma");
    RoomView* gammaCopy = gamma->FindView(view->ViewId());
    ASSERT_TRUE(gammaCopy);
    EXPECT_EQ(gammaCopy->OwnerActorNumber(), 1);
}

TEST_F(RoomNetworkTest, BufferedCallsReachLateJoinersWithTheSendersNumber) {
    auto alpha = Player("Alpha");
    auto beta = Player("Beta");
    engine::GameObject* mine = alpha->Instantiate("PaintedTotem", {0, 0, 0}, engine::math::Identity(), 0);
    const int id = mine->GetComponent<RoomView>()->ViewId();
    Pump();
    // References to the painters' own vectors, so the sizes read further down include calls that
    // arrive later.
    const auto& atAlpha = mine->GetComponent<Painter>()->calls;
    const auto& atBeta = beta->FindView(id)->Owner().GetComponent<Painter>()->calls;

    // Both targets leave out the sender, so alpha's own list stays empty while beta gets the two
    // calls in the order they were sent.
    ASSERT_TRUE(
        alpha->SendRpc(id, "Paint", RpcTarget::OthersBuffered, {std::int32_t{7}, std::string("red")}));
    ASSERT_TRUE(alpha->SendRpc(id, "Paint", RpcTarget::Others, {std::int32_t{8}}));  // not kept
    Pump();
    EXPECT_TRUE(atAlpha.empty());
    ASSERT_EQ(atBeta.size(), 2u);
    EXPECT_EQ(atBeta[0].sender, 1);
    EXPECT_EQ(std::get<std::int32_t>(atBeta[0].args[0]), 7);
    EXPECT_EQ(std::get<std::string>(atBeta[0].args[1]), "red");

    // The late joiner's copy is made, then the kept call arrives on it.
    auto gamma = Player("Gamma");
    // Only the call with 7 is here; the one with 8 went to those present at the time.
    const auto& atGamma = gamma->FindView(id)->Owner().GetComponent<Painter>()->calls;
    ASSERT_EQ(atGamma.size(), 1u);
    EXPECT_EQ(std::get<std::int32_t>(atGamma[0].args[0]), 7);
    EXPECT_EQ(atGamma[0].sender, 1);
}

// A game pauses dispatch when it joins and loads the room's scene: the room's objects come after the
// join, so they are made in that scene and not in the one it leaves.
TEST_F(RoomNetworkTest, ALateJoinerThatPausesOnJoiningGetsTheRoomsObjectsWhenItResumes) {
    auto alpha = Player("Alpha");
    const int id = alpha->Instantiate("PaintedTotem", {0, 0, 0}, engine::math::Identity(), 0)
                       ->GetComponent<RoomView>()
                       ->ViewId();
    ASSERT_TRUE(alpha->SendRpc(id, "Paint", RpcTarget::OthersBuffered, {std::string("red")}));
    Pump();
    // Connected but not joined, so that the handler below is in place before the join is
    // announced.
    auto beta = Player("Beta", false);
    // The pause is set from inside the join callback, ahead of the room's objects, which are then
    // held back.
    auto pause = beta->JoinedRoom.Subscribe([&] { beta->SetMessageQueueRunning(false); });
    Join(*beta);
    ASSERT_TRUE(beta->InRoom());
    // Join() has pumped the queue empty, so the object is missing because it is held and not
    // because a callback is still waiting.
    EXPECT_EQ(beta->FindView(id), nullptr);
    // Resuming does not deliver by itself; the held messages come with the next Pump().
    beta->SetMessageQueueRunning(true);
    Pump();
    ASSERT_NE(beta->FindView(id), nullptr);
    // The kept call was held behind the object's creation and so found a painter to arrive on.
    EXPECT_EQ(beta->FindView(id)->Owner().GetComponent<Painter>()->calls.size(), 1u);
}

TEST_F(RoomNetworkTest, ACallToOnePlayerReachesOnlyThatPlayerAndIsNotKept) {
    auto alpha = Player("Alpha");
    auto beta = Player("Beta");
    auto gamma = Player("Gamma");
    engine::GameObject* mine = alpha->Instantiate("PaintedTotem", {0, 0, 0}, engine::math::Identity(), 0);
    const int id = mine->GetComponent<RoomView>()->ViewId();
    Pump();
    // Counts the calls on the given client's own copy. That copy must exist already, hence the
    // Pump() before the first use.
    const auto calls = [&](InProcessRoomClient& c) {
        return c.FindView(id)->Owner().GetComponent<Painter>()->calls.size();
    };
    // The sender does not own the object: gamma may call on alpha's totem, and may also name
    // itself as the receiver.
    ASSERT_TRUE(gamma->SendRpcTo(id, "Paint", beta->LocalActorNumber(), {std::int32_t{1}}));
    ASSERT_TRUE(gamma->SendRpcTo(id, "Paint", gamma->LocalActorNumber(), {std::int32_t{2}}));
    // No player has number 99, so the call is refused at once and nothing is sent.
    EXPECT_FALSE(gamma->SendRpcTo(id, "Paint", 99, {}));
    Pump();
    EXPECT_EQ(calls(*alpha), 0u);
    EXPECT_EQ(calls(*beta), 1u);
    EXPECT_EQ(calls(*gamma), 1u);
    EXPECT_EQ(beta->FindView(id)->Owner().GetComponent<Painter>()->calls[0].sender,
              gamma->LocalActorNumber());
    auto delta = Player("Delta");
    // Delta was given the object on joining but none of the calls made to single players.
    EXPECT_EQ(calls(*delta), 0u);
}

TEST_F(RoomNetworkTest, OnlyTheOwnerRemovesAnObjectAndALeavingPlayerTakesTheirsAlong) {
    auto alpha = Player("Alpha");
    auto beta = Player("Beta");
    engine::GameObject* mine = alpha->Instantiate("Totem", {0, 0, 0}, engine::math::Identity(), 0);
    const int id = mine->GetComponent<RoomView>()->ViewId();
    Pump();
    // Beta passes its own copy, which it knows, and is refused because alpha owns the object.
    EXPECT_FALSE(beta->Destroy(&beta->FindView(id)->Owner()));
    EXPECT_TRUE(log.HasSubstring("refused: it belongs to player 1"));
    EXPECT_FALSE(beta->Destroy(mine));  // not beta's copy at all

    engine::GameObject* theirs = beta->Instantiate("Totem", {0, 0, 0}, engine::math::Identity(), 0);
    const int theirId = theirs->GetComponent<RoomView>()->ViewId();
    // Ids must differ between players, as both objects exist in every client's table of views.
    EXPECT_NE(theirId, id);
    Pump();
    ASSERT_TRUE(alpha->FindView(theirId));

    EXPECT_TRUE(alpha->Destroy(mine));
    Pump();
    EXPECT_EQ(beta->FindView(id), nullptr);
    beta->LeaveRoom(false);
    Pump();
    // Beta never destroyed its object; leaving the room removed it from alpha's side.
    EXPECT_EQ(alpha->FindView(theirId), nullptr);
    auto gamma = Player("Gamma");
    // Neither removed object may come back for a late joiner, whether its owner destroyed it or
    // left.
    EXPECT_EQ(gamma->FindView(id), nullptr);
    EXPECT_EQ(gamma->FindView(theirId), nullptr);
}

TEST_F(RoomNetworkTest, PoseOfAnObjectFollowsItsOwnerOnly) {
    auto alpha = Player("Alpha");
    auto beta = Player("Beta");
    engine::GameObject* mine = alpha->Instantiate("Totem", {0, 0, 0}, engine::math::Identity(), 0);
    const int id = mine->GetComponent<RoomView>()->ViewId();
    Pump();
    engine::GameObject* copy = &beta->FindView(id)->Owner();
    RunFrames(1);
    mine->transform.SetPosition({4, 0, 2});
    // The frame lets the owner's view notice the new position and send it, and Pump() then
    // delivers it to beta. Either step alone would leave the copy where it was.
    RunFrames(1);
    Pump();
    EXPECT_EQ(copy->transform.Position(), engine::Vector3(4, 0, 2));

    // The copy's holder cannot move the owner's object.
    copy->transform.SetPosition({9, 9, 9});
    // The call is sent under the pose's own name, but by a player who does not own the object, so
    // the owner's position has to stay at 4, 0, 2.
    beta->SendRpc(id, platform::RoomTransformView::POSE_RPC, RpcTarget::Others,
                  {9.0f, 9.0f, 9.0f, 0.0f, 0.0f, 0.0f, 1.0f});
    Pump();
    EXPECT_EQ(mine->transform.Position(), engine::Vector3(4, 0, 2));
}

TEST_F(RoomNetworkTest, OfflineObjectsAreLocalAndOwned) {
    // Built directly and not through Player(), so this client never connects to the service.
    InProcessRoomClient client(service,
                               [this](std::function<void()> action) { queue_.push_back(std::move(action)); });
    EXPECT_EQ(client.Instantiate("Totem", {0, 0, 0}, engine::math::Identity(), 0), nullptr);  // no room
    client.SetOfflineMode(true);
    client.CreateRoom("", {});
    Pump();
    engine::GameObject* mine = client.Instantiate("Totem", {0, 0, 0}, engine::math::Identity(), 0);
    ASSERT_TRUE(mine);
    EXPECT_TRUE(mine->GetComponent<RoomView>()->IsMine());
    std::vector<RpcCall> calls;
    // A Totem has no painter, so the test registers its own receiver on the view.
    mine->GetComponent<RoomView>()->RegisterRpc("Paint",
                                                [&calls](const RpcCall& call) { calls.push_back(call); });
    // This target includes the sender, and offline the call runs during SendRpc: one call is
    // counted with no Pump() in between.
    EXPECT_TRUE(
        client.SendRpc(mine->GetComponent<RoomView>()->ViewId(), "Paint", RpcTarget::AllBuffered, {}));
    EXPECT_EQ(calls.size(), 1u);
    // The client is in a room here, so the null comes from the unregistered template name.
    EXPECT_EQ(client.Instantiate("NoSuchTemplate", {0, 0, 0}, engine::math::Identity(), 0), nullptr);
}

TEST_F(RoomNetworkTest, EveryPlayerSeesTheNicknamesOfTheRoomAndANewOneAtOnce) {
    auto alpha = Player("Alpha");
    EXPECT_EQ(alpha->PlayerName(2), std::nullopt);
    auto beta = Player("Beta");
    EXPECT_EQ(alpha->PlayerName(2), "Beta");
    EXPECT_EQ(beta->PlayerName(1), "Alpha");
    EXPECT_EQ(beta->PlayerName(2), "Beta") << "its own number too";
    EXPECT_EQ(alpha->PlayerName(9), std::nullopt);

    // A rename inside the room is visible to alpha without a Pump(), unlike objects and calls.
    beta->SetLocalPlayerName("[ff0000]Boss");
    EXPECT_EQ(alpha->PlayerName(2), "[ff0000]Boss") << "the text as it was given";
    beta->LeaveRoom(false);
    Pump();
    EXPECT_EQ(alpha->PlayerName(2), std::nullopt);
    // Leaving works both ways: alpha forgets beta's name, and beta no longer knows alpha's.
    EXPECT_EQ(beta->PlayerName(1), std::nullopt) << "outside a room";

    // Never joins the shared room; in its own offline room a player can still look up its own
    // name.
    auto loner = Player("Loner", false);
    loner->SetOfflineMode(true);
    loner->CreateRoom("Solo", {});
    Pump();
    ASSERT_TRUE(loner->InRoom());
    EXPECT_EQ(loner->PlayerName(loner->LocalActorNumber()), "Loner");
}

}  // namespace
