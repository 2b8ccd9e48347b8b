#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/MainSceneFixture.h"
#include "locomotion/AnimalMovement.h"
#include "platform/RoomView.h"
#include "ui/DisableOutsideRange.h"
#include "ui/LevelStars.h"
#include "ui/UIFollowTarget.h"
#include "wolves/WolfBody.h"
#include "world/FollowTextDisplayer.h"
#include "world/FollowTextGenerator.h"
#include "world/PlayerNameOverlay.h"
#include "world/PlayerSpawner.h"

namespace {

using namespace Kestrune;

class FollowTextDisplayerTest : public test::MainSceneFixture {
protected:
    FollowTextDisplayerTest() {
        EXPECT_TRUE(StartMainScene());
        displayer = engine.FindObjectOfType<FollowTextDisplayer>();
        wolf = PlayerSpawner::Instance()->PlayerHorse();
    }

    static std::string NameOf(UIFollowTarget* label) {
        return label->Owner().GetComponent<PlayerNameOverlay>()->nameLabel->Text();
    }

    FollowTextDisplayer* displayer = nullptr;
    engine::GameObject* wolf = nullptr;
};

TEST_F(FollowTextDisplayerTest, ThePlayersWolfCarriesItsOwnersName) {
    ASSERT_TRUE(displayer && wolf);
    ASSERT_EQ(displayer->TextDisplays().size(), 1u);
    UIFollowTarget* label = displayer->TextDisplays().front();
    EXPECT_EQ(label->target.Get(), wolf);
    EXPECT_EQ(label->Owner().Name(), "FollowLabel_" + wolf->Name());
}

TEST_F(FollowTextDisplayerTest, AHostileNicknameShowsLiterallyCappedAndNeverNamesAnObject) {
    const std::string hostile = "[ff0000]Boss[-]/../../Screens/Main with a very long tail";
    engine::GameObject* other = Create("OtherWolf");
    UIFollowTarget* label =
        displayer->SpawnFollowTextForGO(*other, hostile, true, std::nullopt, std::nullopt, 7);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Owner().Name(), "FollowLabel_OtherWolf");
    auto* name = label->Owner().GetComponent<PlayerNameOverlay>()->nameLabel.Get();
    EXPECT_EQ(name->PlainText(), hostile.substr(0, FollowTextGenerator::MAX_NAME_LENGTH));
    EXPECT_EQ(FollowTextGenerator::LiteralText("\xC3\xA9" + std::string(30, 'a')).size(), 2u + 23u);

    // Seven stars from a peer are three.
    int filled = 0;
    for (engine::Transform* star :
         label->Owner().GetComponent<PlayerNameOverlay>()->evolutionLevelStars->OwnerTransform().Children())
        filled += star->Owner().GetComponent<engine::ui::Sprite>()->spriteName == std::string("star_filled");
    EXPECT_EQ(filled, 3);
}

TEST_F(FollowTextDisplayerTest, LabelsHideBeyondFourteenUnitsOfTheViewingWolfAndOnTheHabitatScreen) {
    engine::GameObject* near = Create("Near");
    engine::GameObject* far = Create("Far");
    const engine::Vector3 at = wolf->transform.Position();
    near->transform.SetPosition(at + engine::Vector3(14, 0, 0));
    far->transform.SetPosition(at + engine::Vector3(14.01f, 0, 0));
    UIFollowTarget* nearLabel = displayer->SpawnFollowTextForGO(*near, "Near", true, {}, {}, 0);
    UIFollowTarget* farLabel = displayer->SpawnFollowTextForGO(*far, "Far", true, {}, {}, 0);
    displayer->SwitchToGameCamera(engine::Camera::Main(), wolf);
    RunFrames(2);
    EXPECT_TRUE(nearLabel->Owner().GetComponent<DisableOutsideRange>()->IsFollowTargetEnabled());
    EXPECT_FALSE(farLabel->Owner().GetComponent<DisableOutsideRange>()->IsFollowTargetEnabled());
    EXPECT_FALSE(farLabel->Enabled());

    displayer->HideTextDisplays();
    UIFollowTarget* late = displayer->SpawnFollowTextForGO(*near, "Late", true, {}, {}, 0);
    EXPECT_FALSE(late->Owner().ActiveSelf());
    displayer->ShowTextDisplays();
    EXPECT_TRUE(late->Owner().ActiveSelf());

    engine::Destroy(far);
    RunFrames(2);
    EXPECT_FALSE(farLabel == nullptr);
    EXPECT_EQ(displayer->TextDisplays().size(), 3u);  // the player's, Near's and Late
}

// Another player in the room: its wolf's label carries the nickname that player published, literally.
TEST_F(FollowTextDisplayerTest, AnotherPlayersWolfCarriesTheNicknameItsOwnerPublished) {
    // Two players online in one room of the service; this game's client is the host's for the test.
    auto post = [this](std::function<void()> a) { engine.MainThread().Post(std::move(a)); };
    platform::InProcessRoomClient host{service, post};
    platform::InProcessRoomClient peer{service, post};
    for (auto* player : {&host, &peer}) {
        player->SetLocalPlayerName(player == &host ? "Host" : "Peer");
        player->ConnectUsingSettings("steer");
        RunFrames(2);
    }
    host.CreateRoom("Den", {});
    RunFrames(2);
    peer.JoinRoom("Den");
    RunFrames(2);
    ASSERT_TRUE(host.InRoom() && peer.InRoom());
    peer.SetLocalPlayerName("[ff0000]Boss");
    platform::RoomClient::Install(&host);

    engine::GameObject* copy = nullptr;
    Build([&] {
        copy = Create("RemoteWolf");
        copy->AddComponent<WolfBody>();
        copy->AddComponent<platform::RoomView>()->Bind(&host, 9001, peer.LocalActorNumber());
    });
    UIFollowTarget* label = displayer->SpawnNameLabelForWolf(*copy);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Owner().Name(), "FollowLabel_RemoteWolf");
    EXPECT_EQ(label->Owner().GetComponent<PlayerNameOverlay>()->nameLabel->PlainText(), "[ff0000]Boss");
    EXPECT_EQ(displayer->SpawnNameLabelForWolf(*copy), nullptr) << "one label a wolf";

    engine::GameObject* stray = nullptr;
    Build([&] {
        stray = Create("StrayWolf");
        stray->AddComponent<WolfBody>();
        stray->AddComponent<platform::RoomView>()->Bind(&host, 9002, 77);
    });
    EXPECT_EQ(displayer->SpawnNameLabelForWolf(*stray), nullptr) << "no such player: no label";
    platform::RoomClient::Install(&client);
    engine::Destroy(copy);
    engine::Destroy(stray);
    RunFrames(1);
}

}  // namespace
