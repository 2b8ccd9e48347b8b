/*
 * Checks the likes panel with two clients in one room: the game's own and an in-process peer whose
 * wolf can be followed. MeetAPeer has to run first in a test, since it brings the scene online,
 * joins the peer and leaves peerWolf pointing at the game's copy of the peer's wolf. The tests
 * then follow a wolf, tap or send a like, and read the labels by their path in the UI tree. What
 * passes between the clients needs frames to run before it is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIInput.h"
#include "game/MainSceneFixture.h"
#include "online/Chat.h"
#include "online/LikesUI.h"
#include "platform/ArrayPrefs.h"
#include "platform/RoomView.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UISounds.h"
#include "ui/framework/ViewNames.h"
#include "wolves/roster/CharacterManager.h"
#include "world/FollowView.h"

namespace {

using namespace Kestrune;

constexpr const char* LIKE_BUTTON = "UI Root/Screens/Follow/Likes/LikeButton";

// Online in the main scene, with another player in the room whose wolf has 4 likes; the sounds are
// recorded.
class LikesPanelTest : public test::MainSceneFixture {
protected:
    // The settings and the sound player are in place before MeetAPeer starts the scene, and the
    // cached characters are dropped so that no wolf of an earlier test is carried in.
    LikesPanelTest() {
        Plain().SetString("Mode", "Game");
        platform::ArrayPrefs::SetBool("PlayerOver13", true);
        engine::Service<UISounds::Player>::Register(&player);
        CharacterManager::Instance().ClearCachedCharacterData();
    }
    // The sound service was registered with the address of a member, so it is taken back here,
    // while that member still exists.
    ~LikesPanelTest() override {
        engine::Service<UISounds::Player>::Reset();
        CharacterManager::Instance().ClearCachedCharacterData();
    }

    void MeetAPeer() {
        ASSERT_TRUE(StartMainScene());
        ASSERT_TRUE(client.InRoom() && !client.OfflineMode());
        // Both clients are given the same service, which is what lets the peer join the game's
        // room by name. The peer's callbacks are posted to the engine's main thread, so they need
        // the frames run below.
        peer = std::make_unique<platform::InProcessRoomClient>(
            service, [this](std::function<void()> a) { engine.MainThread().Post(std::move(a)); });
        peer->SetLocalPlayerName("Wolfie");
        peer->ConnectUsingSettings(client.AppVersion());
        RunFrames(1);
        peer->JoinRoom(client.CurrentRoom()->name);
        RunFrames(2);
        peer->SetLocalPlayerProperty("likesCount", 4);
        peer->Instantiate("WolfCub", {2, 0, 2}, {1, 0, 0, 0}, 0);
        RunFrames(2);
        // Both clients have their room views in this one engine. The client test keeps the game's
        // copies, the actor number keeps what the peer owns, and the name leaves out the chat's
        // channel object.
        for (auto* view : engine.FindObjectsOfType<platform::RoomView>())
            if (view->Client() == &client && view->OwnerActorNumber() == peer->LocalActorNumber() &&
                view->Owner().Name() != Chat::CHANNEL_TEMPLATE)
                peerWolf = &view->Owner();
        ASSERT_TRUE(peerWolf);
    }
    FollowView* Follow() const {
        auto* manager = engine::Service<MainSceneUIManager>::Find();
        return manager ? dynamic_cast<FollowView*>(manager->views.Find(ViewNames::Follow)) : nullptr;
    }
    // Gives "(hidden)" alike for a missing object, one without a Label and one that is inactive
    // itself or through a parent.
    static std::string LabelAt(const std::string& path) {
        const engine::GameObject* object = engine::ui::UIInput::Find(path);
        const auto* label = object ? object->GetComponent<engine::ui::Label>() : nullptr;
        return label && object->ActiveInHierarchy() ? label->PlainText() : "(hidden)";
    }

    std::vector<std::string> sounds;
    UISounds::Player player = [this](std::string_view sound) { sounds.emplace_back(sound); };
    std::unique_ptr<platform::InProcessRoomClient> peer;
    engine::GameObject* peerWolf = nullptr;
};

TEST_F(LikesPanelTest, FollowingAnotherPlayersWolfShowsItsLikesAndALikeCountsAtOnceWithItsEffectAndSound) {
    MeetAPeer();
    ASSERT_TRUE(Follow());
    Follow()->ShowHorseFollowView(*peerWolf);
    RunFor(2);
    auto* likes = engine.FindObjectOfType<LikesUI>(true);
    ASSERT_TRUE(likes && likes->Showing());
    EXPECT_EQ(LabelAt(std::string(LIKE_BUTTON) + "/TheirLikes"), "4");
    EXPECT_EQ(LabelAt("UI Root/Screens/Follow/Likes/RemainingLikes/Number"), "10");
    // Drops what was played while the panel opened, so that the comparison below sees the tap's
    // sounds alone.
    sounds.clear();
    ASSERT_TRUE(engine::ui::UIInput::TapPath(LIKE_BUTTON));
    // No frame has run since the tap, so the count must go from 4 to 5, and the remaining likes
    // from 10 to 9, within the tap itself.
    EXPECT_EQ(LabelAt(std::string(LIKE_BUTTON) + "/TheirLikes"), "5") << "without waiting for the owner";
    EXPECT_EQ(LabelAt("UI Root/Screens/Follow/Likes/RemainingLikes/Number"), "9");
    // The you-liked line chimes in the chat, then the like plays its own sound.
    EXPECT_EQ(sounds, (std::vector<std::string>{"chatNotification", "like"}));
    RunFor(0.5);
    EXPECT_EQ(LabelAt(std::string(LIKE_BUTTON) + "/LikeEffect/Heart/Text"), "+1");
    RunFor(2);
    EXPECT_FALSE(engine::ui::UIInput::Find(std::string(LIKE_BUTTON) + "/LikeEffect")) << "the effect goes";
}

TEST_F(LikesPanelTest, ThePanelStaysAwayWhileThePlayersOwnWolfIsFollowedAndShowsTheOwnWolfsLikes) {
    MeetAPeer();
    ASSERT_TRUE(Follow());
    ASSERT_TRUE(Follow()->MoveCameraToPlayerAndShowFollowView());
    RunFor(5);
    EXPECT_EQ(LabelAt(LIKE_BUTTON), "(hidden)");
    // The peer likes the player's wolf: the owner counts it and the panel tells the own wolf's likes.
    auto* likes = engine.FindObjectOfType<LikesUI>(true);
    ASSERT_TRUE(likes);
    EXPECT_EQ(likes->myHorseLikes->Text(), "0");
    // The mirror of the search in MeetAPeer: it takes the peer's copy of the wolf that the player
    // owns, and the call goes from there to the owner's client.
    for (auto* view : engine.FindObjectsOfType<platform::RoomView>())
        if (view->Client() == peer.get() && view->OwnerActorNumber() == client.LocalActorNumber() &&
            view->Owner().Name() != Chat::CHANNEL_TEMPLATE)
            peer->SendRpcTo(view->ViewId(), "AddLikeToCurrentWolf", client.LocalActorNumber(), {});
    RunFrames(3);
    EXPECT_EQ(likes->myHorseLikes->Text(), "1");
}

}  // namespace
