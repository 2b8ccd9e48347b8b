/*
 * Checks the labels that FollowTextDisplayer hangs over wolves: their names, stars, colours and
 * the range in which they show. The first fixture spawns labels directly in the main scene. The
 * second adds two in-process players whose published nickname and properties reach the labels
 * through the room, so values from a peer are tested as they arrive. Both copies of a networked
 * wolf live in one scene and share one displayer, so a label is found by its target.
 */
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
#include "platform/InProcessRoomClient.h"
#include "platform/RoomView.h"
#include "ui/widgets/DisableOutsideRange.h"
#include "ui/widgets/LevelStars.h"
#include "ui/widgets/UIFollowTarget.h"
#include "world/FollowTextDisplayer.h"
#include "world/FollowTextGenerator.h"
#include "world/PlayerNameOverlay.h"
#include "world/PlayerSpawner.h"

namespace {

using namespace Kestrune;

class FollowTextDisplayerTest : public test::MainSceneFixture {
protected:
    // Starting the main scene spawns the player's wolf, and its label is already in the
    // displayer's list when a test begins.
    FollowTextDisplayerTest() {
        EXPECT_TRUE(StartMainScene());
        displayer = engine.FindObjectOfType<FollowTextDisplayer>();
        wolf = engine::Service<PlayerSpawner>::Find()->PlayerHorse();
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

// Markup and path characters in a nickname must appear as typed. The label's object is named after
// the wolf it follows, so the nickname never gets into an object name.
TEST_F(FollowTextDisplayerTest, AHostileNicknameShowsLiterallyCappedAndNeverNamesAnObject) {
    const std::string hostile = "[ff0000]Boss[-]/../../Screens/Main with a very long tail";
    engine::GameObject* other = Create("OtherWolf");
    UIFollowTarget* label =
        displayer->SpawnFollowTextForGO(*other, hostile, true, std::nullopt, std::nullopt, 7);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Owner().Name(), "FollowLabel_OtherWolf");
    auto* name = label->Owner().GetComponent<PlayerNameOverlay>()->nameLabel.Get();
    EXPECT_EQ(name->PlainText(), hostile.substr(0, FollowTextGenerator::MAX_NAME_LENGTH));
    // The cap counts characters and not bytes. The accented letter takes two bytes, so 24
    // characters come to 2 + 23 = 25 bytes, and a cut by bytes could split a letter.
    EXPECT_EQ(FollowTextGenerator::LiteralText("\xC3\xA9" + std::string(30, 'a')).size(), 2u + 23u);

    // Seven stars from a peer are three.
    int filled = 0;
    for (engine::Transform* star :
         label->Owner().GetComponent<PlayerNameOverlay>()->evolutionLevelStars->OwnerTransform().Children())
        filled += star->Owner().GetComponent<engine::ui::Sprite>()->spriteName == std::string("star_filled");
    EXPECT_EQ(filled, 3);
}

// The limit is inclusive: a label 14 units away still shows and one at 14.01 does not.
TEST_F(FollowTextDisplayerTest, LabelsHideBeyondFourteenUnitsOfTheViewingWolfAndOnTheHabitatScreen) {
    engine::GameObject* near = Create("Near");
    engine::GameObject* far = Create("Far");
    const engine::Vector3 at = wolf->transform.Position();
    near->transform.SetPosition(at + engine::Vector3(14, 0, 0));
    far->transform.SetPosition(at + engine::Vector3(14.01f, 0, 0));
    UIFollowTarget* nearLabel = displayer->SpawnFollowTextForGO(*near, "Near", true, {}, {}, 0);
    UIFollowTarget* farLabel = displayer->SpawnFollowTextForGO(*far, "Far", true, {}, {}, 0);
    // Distances are measured from the object passed here, so the camera and the viewing wolf are
    // set together before the range is checked.
    displayer->SwitchToGameCamera(engine::Camera::Main(), wolf);
    RunFrames(2);
    EXPECT_TRUE(nearLabel->Owner().GetComponent<DisableOutsideRange>()->IsFollowTargetEnabled());
    EXPECT_FALSE(farLabel->Owner().GetComponent<DisableOutsideRange>()->IsFollowTargetEnabled());
    EXPECT_FALSE(farLabel->Enabled());

    displayer->HideTextDisplays();
    // A label made while the displays are hidden starts hidden too, and the next ShowTextDisplays
    // brings it up with the others.
    UIFollowTarget* late = displayer->SpawnFollowTextForGO(*near, "Late", true, {}, {}, 0);
    EXPECT_FALSE(late->Owner().ActiveSelf());
    displayer->ShowTextDisplays();
    EXPECT_TRUE(late->Owner().ActiveSelf());

    // Near has two labels by now, as a second spawn does not replace the first. With the player's
    // and Far's that makes four, and Far's drops out of the list with its target.
    engine::Destroy(far);
    RunFrames(2);
    EXPECT_FALSE(farLabel == nullptr);
    EXPECT_EQ(displayer->TextDisplays().size(), 3u);  // the player's, Near's and Late
}

// Two more players of the same service share an online room beside the game's own offline one; the
// guest is hostile and publishes what it likes. Both copies of its wolf live in the game's scene.
class OtherPlayersLabelsTest : public FollowTextDisplayerTest {
protected:
    // The guest's name and properties are published before anyone enters the room, so they are
    // there when its wolf is first labelled. The count of 7 and the personality 99 are both out of
    // range on purpose.
    OtherPlayersLabelsTest() {
        for (auto* player : {&host, &guest}) player->ConnectUsingSettings("2.4");
        host.SetLocalPlayerName("Host");
        guest.SetLocalPlayerName(HOSTILE);
        guest.SetLocalPlayerProperty("CurrentWolfEvolution", 7);
        guest.SetLocalPlayerProperty("CurrentWolfPersonality", 99);
        RunFrames(1);
        host.CreateRoom("Den", {});
        RunFrames(1);
        guest.JoinRoom("Den");
        RunFrames(1);
    }
    // The host's copy of a wolf the guest puts into the room, once its label is made.
    engine::GameObject* GuestWolfAsHostSeesIt() {
        // Each client keeps its own copy of the wolf under the same view id, so the id of the
        // guest's object finds the host's copy. The frames let the posted messages arrive and the
        // label be made; null comes back if either copy is missing.
        engine::GameObject* own = guest.Instantiate("WolfCub", {40, 0, 40}, engine::math::Identity(), 0);
        RunFrames(2);
        auto* copy = own ? host.FindView(own->GetComponent<platform::RoomView>()->ViewId()) : nullptr;
        return copy ? &copy->Owner() : nullptr;
    }
    // Returns the first label whose target is this body, or null when it has none.
    UIFollowTarget* LabelOf(engine::GameObject* body) {
        for (UIFollowTarget* label : displayer->TextDisplays())
            if (label->target.Get() == body) return label;
        return nullptr;
    }
    static int FilledStars(UIFollowTarget* label) {
        int filled = 0;
        for (engine::Transform* star : label->Owner()
                                           .GetComponent<PlayerNameOverlay>()
                                           ->evolutionLevelStars->OwnerTransform()
                                           .Children())
            filled +=
                star->Owner().GetComponent<engine::ui::Sprite>()->spriteName == std::string("star_filled");
        return filled;
    }

    static constexpr const char* HOSTILE = "[ff0000]Boss[-] <b>Screens/Main</b> and a long tail";
    // The client's actions run on the main thread, so a call on it takes effect in this scene only
    // once frames have been run.
    platform::InProcessRoomClient host{service,
                                       [this](auto action) { engine.MainThread().Post(std::move(action)); }};
    platform::InProcessRoomClient guest{service,
                                        [this](auto action) { engine.MainThread().Post(std::move(action)); }};
};

TEST_F(OtherPlayersLabelsTest, AnotherPlayersWolfShowsItsOwnersNicknameLiterallyWithClampedStars) {
    engine::GameObject* copy = GuestWolfAsHostSeesIt();
    ASSERT_TRUE(copy);
    UIFollowTarget* label = LabelOf(copy);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Owner().Name(), "FollowLabel_" + copy->Name());
    auto* name = label->Owner().GetComponent<PlayerNameOverlay>()->nameLabel.Get();
    // With 24 characters kept, the text breaks off five letters into the word Screens, and both
    // styles of tag before it stay visible.
    EXPECT_EQ(name->PlainText(), std::string(HOSTILE).substr(0, FollowTextGenerator::MAX_NAME_LENGTH));
    EXPECT_EQ(FilledStars(label), 3) << "seven stars from a peer are three";
    // A personality outside the four paints the Beta colours.
    EXPECT_EQ(name->gradientTop, displayer->personalityColours.GetTopColourForPersonality(Personality::Beta));
    EXPECT_TRUE(log.HasSubstring("is no personality; it is read as Beta"));
}

// Values of the wrong type are treated like values never published: the text "three" gives no
// stars and the boolean gives the Beta colours. A whole number out of range is clamped instead, so
// -4 becomes 0.
TEST_F(OtherPlayersLabelsTest, APeerWithNothingOrNonsensePublishedShowsNoStarsAndBeta) {
    guest.SetLocalPlayerProperty("CurrentWolfEvolution", std::string("three"));
    guest.SetLocalPlayerProperty("CurrentWolfPersonality", false);
    host.SetLocalPlayerProperty("CurrentWolfEvolution", -4);
    UIFollowTarget* label = LabelOf(GuestWolfAsHostSeesIt());
    ASSERT_TRUE(label);
    EXPECT_EQ(FilledStars(label), 0);
    EXPECT_EQ(label->Owner().GetComponent<PlayerNameOverlay>()->nameLabel->gradientTop,
              displayer->personalityColours.GetTopColourForPersonality(Personality::Beta));
    EXPECT_TRUE(log.HasSubstring("is not a whole number; it is read as absent"));

    // A player who published a negative count: the guest's copy of the host's wolf shows none.
    engine::GameObject* own = host.Instantiate("WolfCub", {-40, 0, 40}, engine::math::Identity(), 0);
    RunFrames(2);
    // The direction is reversed here: the host owns the wolf and the guest's copy is the one
    // examined.
    auto* seen = guest.FindView(own->GetComponent<platform::RoomView>()->ViewId());
    ASSERT_TRUE(seen && LabelOf(&seen->Owner()));
    EXPECT_EQ(FilledStars(LabelOf(&seen->Owner())), 0);
}

TEST_F(OtherPlayersLabelsTest, AnotherPlayersLabelHidesBeyondFourteenUnitsOfTheViewingWolf) {
    engine::GameObject* copy = GuestWolfAsHostSeesIt();
    ASSERT_TRUE(copy && LabelOf(copy));
    auto* range = LabelOf(copy)->Owner().GetComponent<DisableOutsideRange>();
    engine::GameObject* viewer = Create("Viewer");
    displayer->SwitchToGameCamera(engine::Camera::Main(), viewer);
    // Starts outside, comes in and goes out again, so the label has to switch both ways. The
    // viewer is placed relative to the copy each time, which keeps the distance exact wherever the
    // copy stands.
    for (const auto& [distance, on] : {std::pair{14.01f, false}, {14.0f, true}, {30.0f, false}}) {
        viewer->transform.SetPosition(copy->transform.Position() + engine::Vector3(distance, 0, 0));
        RunFrames(2);
        EXPECT_EQ(range->IsFollowTargetEnabled(), on) << distance;
    }
}

}  // namespace
