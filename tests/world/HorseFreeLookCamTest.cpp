/*
 * Checks how HorseFreeLookCam turns taps, held fingers and drags into wolf movement and camera
 * turns, and how FollowViewMovementGuide shows its ring of markers. The fixture lays out a flat
 * terrain, a wolf to walk, a second wolf that can be tapped and an overhead camera. Tests project
 * world points through that camera to get screen points, and the rig hears every press that lands
 * on no widget. The navigation style is a stored preference, so a derived fixture repeats the
 * set-up with the hold style.
 */
#include <gtest/gtest.h>

#include "core/util/SettingsController.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UIInput.h"
#include "locomotion/WalkingFixture.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "ui/ports/FollowViewEventArgs.h"
#include "wolves/bodies/HorseInteractable.h"
#include "world/FollowView.h"
#include "world/FollowViewMovementGuide.h"
#include "world/HorseFreeLookCam.h"
#include "world/WorldLayers.h"

namespace {

using engine::Vector3;
using Kestrune::AnimalMovement;
using Kestrune::HorseFreeLookCam;

class HorseFreeLookCamTest : public test::WalkingFixture {
protected:
    explicit HorseFreeLookCamTest(bool tapNavigation = true) {
        // The order matters: the reset clears what an earlier test stored, then the style is
        // written before the rig that depends on it is built. The layers are registered before the
        // ground is given one of them.
        platform::Prefs::ResetInMemory();
        platform::Prefs::Plain().SetInt(Kestrune::SettingsController::STANDARD_NAVIGATION_KEY, tapNavigation);
        Kestrune::WorldLayers::Register();
        Build([&] {
            auto* ground = Create("Ground");
            // A box one unit high centred at -0.5 has its top at y = 0, where the wolf stands. It
            // reaches from -30 to 30 in x and from -20 to 20 in z.
            ground->transform.SetPosition({0, -0.5f, 0});
            ground->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 40});
            ground->SetLayer(Kestrune::WorldLayers::TERRAIN);

            auto* other = Create("OtherWolf");
            other->transform.SetPosition({5, 0.5f, 0});
            other->AddComponent<engine::BoxCollider>();
            other->AddComponent<Kestrune::HorseInteractable>();

            auto* overhead = Create("MainCamera");
            overhead->SetTag("MainCamera");
            // Twenty units up, twenty back and pitched down by 45 degrees, the camera looks
            // straight at the origin, so the points the tests tap are in view.
            overhead->transform.SetPosition({0, 20, -20});
            overhead->transform.SetEulerAngles({45, 0, 0});
            camera = overhead->AddComponent<engine::Camera>();

            auto* rig = Create("Rig");
            auto* pivot = Create("Pivot", rig);
            // The rig's own camera stays off, leaving the overhead one as the camera that taps are
            // projected through.
            Create("Camera", pivot)->AddComponent<engine::Camera>()->SetEnabled(false);
            cam = rig->AddComponent<HorseFreeLookCam>();
            cam->autoTargetPlayer = false;
            cam->moveToParticleEffect = "MoveToMarker";
        });
        wolf = Wolf({-5, 0, 0});
        cam->SetTarget(&wolf->Owner());
        cam->SetPlayerHorse(wolf);
        RunFrames(1);
    }
    ~HorseFreeLookCamTest() override { platform::Prefs::ResetInMemory(); }

    engine::Vector2 ScreenOf(const Vector3& world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Counts every particle system in the scene, which works as a marker count because the set-up
    // creates none itself.
    size_t Markers() const { return engine.FindObjectsOfType<engine::ParticleSystem>().size(); }

    engine::Camera* camera = nullptr;
    HorseFreeLookCam* cam = nullptr;
    AnimalMovement* wolf = nullptr;
};

class HoldStyleFreeLookCamTest : public HorseFreeLookCamTest {
protected:
    HoldStyleFreeLookCamTest() : HorseFreeLookCamTest(false) {}
};

// With the wolf idle, a tap on the other wolf is left to that wolf and must not start a walk. A
// tap on bare ground starts the walk, the camera turn and one marker.
TEST_F(HorseFreeLookCamTest, TapOnAWolfInteractableDoesNotMoveTheWolfButTheGroundDoes) {
    ASSERT_EQ(engine::ui::UIInput::FallThrough(), &cam->Owner());
    ASSERT_TRUE(engine::ui::UIInput::TapPoint(ScreenOf({5, 0.5f, 0})));
    EXPECT_FALSE(cam->MovingToPoint());
    EXPECT_EQ(wolf->CurrentState(), AnimalMovement::MovementState::IDLE);

    ASSERT_TRUE(engine::ui::UIInput::TapPoint(ScreenOf({-8, 0, 4})));
    EXPECT_TRUE(cam->MovingToPoint());
    EXPECT_EQ(wolf->CurrentState(), AnimalMovement::MovementState::MOVING);
    EXPECT_TRUE(cam->TurningToPoint());  // tap style turns the camera towards the point
    EXPECT_EQ(Markers(), 1u);

    // Once a move is under way, a tap on the interactable re-targets the wolf there.
    ASSERT_TRUE(engine::ui::UIInput::TapPoint(ScreenOf({5, 0.5f, 0})));
    EXPECT_EQ(wolf->CurrentState(), AnimalMovement::MovementState::MOVING);
}

TEST_F(HorseFreeLookCamTest, ASwitchedOffInteractableLetsTheTapWalkTheWolfThere) {
    // A display body keeps its interactable switched off; it is no tap target.
    engine::GameObject* other = engine.Find("OtherWolf");
    ASSERT_TRUE(other);
    other->GetComponent<Kestrune::HorseInteractable>()->SetEnabled(false);
    ASSERT_TRUE(engine::ui::UIInput::TapPoint(ScreenOf({5, 0.5f, 0})));
    EXPECT_TRUE(cam->MovingToPoint());
    EXPECT_EQ(wolf->CurrentState(), AnimalMovement::MovementState::MOVING);
}

TEST_F(HorseFreeLookCamTest, TheTurnTowardsATappedPointEndsAtTheLerpTimeOrOnANewPress) {
    ASSERT_TRUE(engine::ui::UIInput::TapPoint(ScreenOf({-8, 0, 4})));
    ASSERT_TRUE(cam->TurningToPoint());
    // The turn has to be over within 1.6 s by itself; the second half ends one early with a new
    // press.
    RunFor(1.6);
    EXPECT_FALSE(cam->TurningToPoint());

    ASSERT_TRUE(engine::ui::UIInput::TapPoint(ScreenOf({-2, 0, 4})));
    ASSERT_TRUE(cam->TurningToPoint());
    // Only two frames into the turn, so it is the press that ends it and not the lerp time.
    RunFrames(2);
    engine::ui::PointerInput::Press(ScreenOf({-2, 0, 6}));
    RunFrames(1);
    EXPECT_FALSE(cam->TurningToPoint());
    engine::ui::PointerInput::Release();
}

TEST_F(HoldStyleFreeLookCamTest, AHeldFingerRetargetsEveryFrameWithAtMostAMarkerATenthOfASecond) {
    const engine::Vector2 point = ScreenOf({-8, 0, 4});
    engine::ui::PointerInput::Press(point);  // on no widget: the world's receiver, the rig, hears it
    ASSERT_TRUE(cam->MovingToPoint());
    RunFor(0.5);
    EXPECT_TRUE(cam->MovingToPoint());
    // One at the press, then one each time the pause runs out: about five in half a second.
    EXPECT_GE(Markers(), 3u);
    EXPECT_LE(Markers(), 6u);
    engine::ui::PointerInput::Release();
    RunFrames(2);
    // In the hold style the walk lasts only as long as the finger is down.
    EXPECT_FALSE(cam->MovingToPoint());
}

TEST_F(HorseFreeLookCamTest, ATargetThatGoesRaisesTheGoneEvent) {
    int gone = 0;
    auto connection = cam->HorseFollowTargetGone.Subscribe([&] { ++gone; });
    RunFrames(1);
    EXPECT_EQ(gone, 0);
    engine::Destroy(&wolf->Owner());
    RunFrames(2);
    // At least one, because the event may be raised again on later frames while the target is
    // missing.
    EXPECT_GE(gone, 1);
}

TEST_F(HorseFreeLookCamTest, PausedGameDoesNotTurnTheRig) {
    const float before = cam->OwnerTransform().EulerAngles().y;
    engine::Time::SetTimeScale(0);
    // The time scale is 0 here, so the drag must be dropped and not saved up. The same drag of 20
    // at normal speed then brings the look angle to 30; a saved one would have carried it further.
    cam->HandleRotationMovement(20, 0);
    EXPECT_FLOAT_EQ(cam->OwnerTransform().EulerAngles().y, before);
    engine::Time::SetTimeScale(1);
    cam->HandleRotationMovement(20, 0);
    EXPECT_NEAR(cam->LookAngle(), 30, 1e-3f);
}

class MovementGuideTest : public HorseFreeLookCamTest {
protected:
    // The object is inactive while the guide is added and filled in, so the guide first becomes
    // active with its view, template and ray height in place. The mode is stored before that.
    Kestrune::FollowViewMovementGuide* MakeGuide(const char* mode) {
        platform::Prefs::Plain().SetString("Mode", mode);
        Kestrune::FollowViewMovementGuide* guide = nullptr;
        Build([&] {
            view = Create("Follow")->AddComponent<Kestrune::FollowView>();
            auto* object = Create("Guide");
            object->SetActive(false);
            guide = object->AddComponent<Kestrune::FollowViewMovementGuide>();
            guide->clickParticleTemplate = "MoveToMarker";
            guide->followView = view;
            guide->rayheight = 5;
            object->SetActive(true);
        });
        return guide;
    }
    Kestrune::FollowView* view = nullptr;
};

TEST_F(MovementGuideTest, ShowsTheRingOnlyInTheGameModeAndGoesAfterTheWolfMovedFourUnits) {
    auto* guide = MakeGuide("Story");
    view->AnnounceShown(Kestrune::FollowViewEventArgs(cam, &wolf->Owner(), true));
    EXPECT_FALSE(guide->Watching());
    EXPECT_EQ(Markers(), 0u);

    // The same guide is announced to again without being rebuilt, so the mode has to be read at
    // each showing.
    platform::Prefs::Plain().SetString("Mode", "Game");
    view->AnnounceShown(Kestrune::FollowViewEventArgs(cam, &wolf->Owner(), true));
    EXPECT_TRUE(guide->Watching());
    EXPECT_EQ(guide->ClickParticles().size(), 8u);

    // The wolf started at z = 0, so 3.9 is just short of the four units and 4.1 just past them.
    // Crossing the limit clears the ring and stores the flag that the player has moved.
    wolf->OwnerTransform().SetPosition({-5, 0, 3.9f});
    RunFrames(1);
    EXPECT_TRUE(guide->Watching());
    EXPECT_FALSE(platform::ArrayPrefs::GetBool("HasMovedInFollowView"));
    wolf->OwnerTransform().SetPosition({-5, 0, 4.1f});
    RunFrames(1);
    EXPECT_FALSE(guide->Watching());
    EXPECT_TRUE(platform::ArrayPrefs::GetBool("HasMovedInFollowView"));
    EXPECT_TRUE(guide->ClickParticles().empty());
}

TEST_F(MovementGuideTest, MarkersWhoseRaysMissTheTerrainAreLeftOut) {
    auto* guide = MakeGuide("Game");
    // At the edge of the ground: the three markers beyond it have no terrain under them.
    wolf->OwnerTransform().SetPosition({-29, 0, 0});
    view->AnnounceShown(Kestrune::FollowViewEventArgs(cam, &wolf->Owner(), true));
    EXPECT_EQ(guide->ClickParticles().size(), 5u);
}

}  // namespace
