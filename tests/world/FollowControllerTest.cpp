/*
 * Checks that FollowController goes back to the main view when the player being followed leaves
 * the room, and stays put when somebody else does. Three in-process clients share one room, and
 * the host's client is installed as the game's room client so that the controller hears its
 * messages. The controller learns whom to follow from the RoomView on the body named in the shown
 * event.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/GameObject.h"
#include "engine/Service.h"
#include "game/MainSceneFixture.h"
#include "platform/InProcessRoomClient.h"
#include "platform/RoomView.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/ViewNames.h"
#include "ui/ports/FollowViewEventArgs.h"
#include "world/FollowController.h"

namespace {

using namespace Kestrune;

// Three players online in one room; the game's client is the host's for the test.
class FollowControllerTest : public test::MainSceneFixture {
protected:
    FollowControllerTest() {
        EXPECT_TRUE(StartMainScene());
        controller = engine.FindObjectOfType<FollowController>();
        // Client callbacks are posted to the main thread, so frames are run after each step, and
        // the room has to exist before the other two join it.
        for (auto* player : {&host, &followed, &other}) {
            player->ConnectUsingSettings("steer");
            RunFrames(2);
        }
        host.CreateRoom("Den", {});
        RunFrames(2);
        followed.JoinRoom("Den");
        other.JoinRoom("Den");
        RunFrames(2);
        engine::Service<platform::RoomClient>::Register(&host);
        // Re-subscribes to the installed client's messages.
        controller->OnDestroy();
        controller->OnBegin();
    }
    // The host is a member of this fixture and is destroyed after this body, so the service must
    // point at the base fixture's client again before that.
    ~FollowControllerTest() override { engine::Service<platform::RoomClient>::Register(&client); }

    // Declared ahead of the clients because members are initialised in declaration order and each
    // client is handed this function.
    std::function<void(std::function<void()>)> post = [this](std::function<void()> a) {
        engine.MainThread().Post(std::move(a));
    };
    platform::InProcessRoomClient host{service, post};
    platform::InProcessRoomClient followed{service, post};
    platform::InProcessRoomClient other{service, post};
    FollowController* controller = nullptr;
};

TEST_F(FollowControllerTest, TheScreenLeavesTheFollowViewOnlyWhenTheFollowedPlayerLeaves) {
    ASSERT_TRUE(controller);
    engine::GameObject* body = nullptr;
    Build([&] {
        body = Create("RemoteWolf");
        // The actor number given to Bind is what makes this body the followed player's; the
        // controller reads it back as playerBeingFollowed.
        body->AddComponent<platform::RoomView>()->Bind(&host, 9001, followed.LocalActorNumber());
    });
    MainSceneUIManager* ui = engine::Service<MainSceneUIManager>::Find();
    ui->ChangeView(ViewNames::Follow);
    RunFrames(2);
    controller->OnFollowViewShown(FollowViewEventArgs(nullptr, body, false));
    EXPECT_TRUE(controller->followingOtherPlayer);
    EXPECT_EQ(controller->playerBeingFollowed, followed.LocalActorNumber());

    other.LeaveRoom(false);
    RunFrames(2);
    EXPECT_EQ(ui->CurrentViewName(), ViewNames::Follow) << "someone else left";
    followed.LeaveRoom(false);
    RunFrames(2);
    EXPECT_EQ(ui->CurrentViewName(), ViewNames::Main);
    // The body's RoomView was bound to the host, so it goes while that client still exists.
    engine::Destroy(body);
    RunFrames(1);
}

}  // namespace
