/*
 * Drives the main view's camera and the player's wolf through simulated taps, drags and presses,
 * with a ground, a touchable sign and a camera rig built by the fixture. Screen points come from
 * projecting world points through the camera, so input takes the way from pointer to hit to wolf.
 * Tests then run frames and check the camera's glide, follow and lead, the wolf's goal, and the
 * events raised. The navigation setting is stored before the rig is built, which lets a derived
 * fixture start the same scene in joystick mode.
 */
#include <gtest/gtest.h>

#include "core/sound/SoundManager.h"
#include "core/util/SettingsController.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/TouchCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UIInput.h"
#include "game/ScenePart.h"
#include "locomotion/WalkingFixture.h"
#include "platform/PreferenceStores.h"
#include "ui/framework/MainViewInteractable.h"
#include "world/MainViewNavigator.h"

namespace {

using engine::Vector3;
using Kestrune::AnimalMovement;
using Kestrune::MainViewNavigator;

// Counts its interactions, so a test can tell a touch that triggered it from one that merely sent
// the wolf towards it.
class Sign : public engine::Component, public Kestrune::MainViewInteractable {
public:
    void OnInteraction() override { ++interactions; }
    int interactions = 0;
};

// A wolf that reports a forward speed while standing still, so the lead can be read off the camera.
class RunningInPlace : public AnimalMovement {
public:
    void Report(float speed) { velocity.y = speed; }
};

class MainViewNavigatorTest : public test::WalkingFixture {
protected:
    static constexpr float VIEW_DISTANCE = 28.2842712f;  // from (0, 20, -20) down at 45 degrees

    explicit MainViewNavigatorTest(bool tapNavigation = true) {
        platform::Prefs::ResetInMemory();
        // Written before the build because the navigator starts out in the stored mode: with
        // false, the touch camera is already off when a test begins.
        platform::Prefs::Plain().SetInt(Kestrune::SettingsController::STANDARD_NAVIGATION_KEY, tapNavigation);
        Build([&] {
            auto* ground = Create("Ground");
            // The box is one unit high and centred at -0.5, so its top lies at y = 0. It reaches
            // from -30 to 30 in x and from -10 to 10 in z; ground points for taps must lie within
            // that.
            ground->transform.SetPosition({0, -0.5f, 0});
            ground->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 20});

            auto* signObject = Create("Sign");
            signObject->transform.SetPosition({5, 0.5f, 0});
            signObject->AddComponent<engine::BoxCollider>();
            sign = signObject->AddComponent<Sign>();

            auto* rig = Create("MainCamera");
            rig->SetTag("MainCamera");
            // Twenty up, twenty back and tilted 45 degrees, the view's centre falls on the world
            // origin. The distance to it is the square root of 800, about 28.28.
            rig->transform.SetPosition({0, 20, -20});
            rig->transform.SetEulerAngles({45, 0, 0});
            camera = rig->AddComponent<engine::Camera>();
            touch = rig->AddComponent<engine::TouchCamera>();
            // The upper limit equals the starting distance, so tests begin fully zoomed out, with
            // a zoom factor of 1.
            touch->SetCamZoomLimits(5, VIEW_DISTANCE);
            navigator = ::test::AddService<MainViewNavigator>(rig);
        });
        RunFrames(1);
    }
    // Clears the navigation setting again, so joystick mode does not leak into later tests.
    ~MainViewNavigatorTest() override { platform::Prefs::ResetInMemory(); }

    engine::Vector2 ScreenOf(const Vector3& world) const {
        // Uses the camera's pose at the moment of the call, so a point should be worked out just
        // before its tap; after the camera has moved, an old one may name another spot. The depth
        // is dropped.
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    engine::Camera* camera = nullptr;
    engine::TouchCamera* touch = nullptr;
    MainViewNavigator* navigator = nullptr;
    Sign* sign = nullptr;
};

class JoystickNavigatorTest : public MainViewNavigatorTest {
protected:
    JoystickNavigatorTest() : MainViewNavigatorTest(false) {}
};

TEST_F(MainViewNavigatorTest, CameraOffsetIsMeasuredFromTheGroundAtTheCentreOfTheView) {
    EXPECT_NEAR(glm::length(navigator->CameraOffset() - Vector3(0, 20, -20)), 0, 1e-3f);
    // Input not taken by any widget goes to the navigator's own object, which is how the simulated
    // taps and drags below reach it.
    EXPECT_EQ(engine::ui::UIInput::FallThrough(), &navigator->Owner());
    EXPECT_TRUE(touch->Enabled());
    EXPECT_FLOAT_EQ(touch->CamZoomFactor(), 1);
}

TEST_F(MainViewNavigatorTest, GlideArrivesOnceAndFollowingResumesTwoRealSecondsLater) {
    auto* target = Create("Habitat");
    target->transform.SetPosition({10, 0, 0});
    int reached = 0;
    auto connection = navigator->ReachedPosition.Subscribe([&](MainViewNavigator&) { ++reached; });
    navigator->MoveToLookAt(target->transform);
    EXPECT_TRUE(navigator->MovingToTarget());

    ASSERT_TRUE(RunUntil([&] { return reached > 0; }, 5));
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(navigator->MovingToTarget());
    EXPECT_FALSE(navigator->FollowingHorse());
    // The target is at x = 10, and adding the camera offset (0, 20, -20) gives the resting place.
    EXPECT_LT(glm::length(navigator->OwnerTransform().Position() - Vector3(10, 20, -20)),
              MainViewNavigator::REACHED_POS_THRESHOLD);

    // The rest counts real time: it runs out with the game paused.
    engine.SetTimeScale(0);
    // 1.9 and then 0.2 more seconds put the two-second mark between the two checks.
    RunFor(1.9);
    EXPECT_FALSE(navigator->FollowingHorse());
    RunFor(0.2);
    EXPECT_TRUE(navigator->FollowingHorse());
    EXPECT_EQ(reached, 1);
}

TEST_F(MainViewNavigatorTest, GlideToAVanishedTargetStopsQuietly) {
    auto* target = Create("Prey");
    target->transform.SetPosition({10, 0, 0});
    int reached = 0;
    auto connection = navigator->ReachedPosition.Subscribe([&](MainViewNavigator&) { ++reached; });
    navigator->MoveToLookAt(target->transform);
    RunFrames(2);
    // The target goes away in the middle of the glide. The glide must end by itself, and since
    // nothing was reached, the event stays silent.
    engine.Destroy(target);
    RunFrames(2);
    EXPECT_FALSE(navigator->MovingToTarget());
    EXPECT_EQ(reached, 0);
}

TEST_F(MainViewNavigatorTest, DragCancellingAGlideTellsTheWaiterAndKeepsItSubscribed) {
    auto* target = Create("Quest");
    target->transform.SetPosition({10, 0, 0});
    int reached = 0, cancelled = 0;
    auto onReached = navigator->ReachedPosition.Subscribe([&](MainViewNavigator&) { ++reached; });
    auto onCancelled = navigator->GlideCancelled.Subscribe([&](MainViewNavigator&) { ++cancelled; });
    navigator->MoveToLookAt(target->transform);
    RunFrames(3);
    ASSERT_TRUE(engine::ui::UIInput::Drag({600, 300}, {500, 300}));
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(navigator->MovingToTarget());
    EXPECT_FALSE(navigator->FollowingHorse());

    // The same subscription is used for a second glide: a cancel does not count as arrival and
    // does not remove the listener.
    navigator->MoveToLookAt(target->transform);
    ASSERT_TRUE(RunUntil([&] { return reached > 0; }, 5));
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(MainViewNavigatorTest, RunningAtTenAtFullZoomLeadsTheWolfByOneUnit) {
    auto* wolf = Wolf<RunningInPlace>({0, 0, 0});
    navigator->SetPlayerHorse(wolf);
    RunFrames(1);
    wolf->Report(10);
    RunFor(4);
    // Where the camera would stand with no lead; what it is beyond that is the lead. Along the
    // wolf's forward and in full length it measures one unit, so no part of it points sideways or
    // up.
    const Vector3 rest = wolf->OwnerTransform().Position() + navigator->CameraOffset();
    const Vector3 lead = navigator->OwnerTransform().Position() - rest;
    EXPECT_NEAR(glm::dot(lead, wolf->OwnerTransform().Forward()), 1.0f, 0.01f);
    EXPECT_NEAR(glm::length(lead), 1.0f, 0.01f);

    // Half zoomed in, half the lead; never more than the zoom allows however fast the wolf runs.
    touch->SetCamZoom(VIEW_DISTANCE / 2);
    wolf->Report(25);
    RunFor(4);
    const Vector3 nearLead = navigator->OwnerTransform().Position() - rest;
    EXPECT_NEAR(glm::length(nearLead), 0.5f, 0.01f);
}

TEST_F(MainViewNavigatorTest, TapOnAnInteractableTriggersItOnlyWhileInteractionIsAllowed) {
    auto* wolf = Wolf({-5, 0, 0});
    navigator->SetPlayerHorse(wolf);
    RunFrames(1);
    int taps = 0;
    auto connection = navigator->Tapped.Subscribe([&] { ++taps; });
    struct Case {
        bool canInteract;
        int interactions;
        bool walks;
    };
    // The interaction numbers are running totals: the first tap raises the count to 1 and the
    // second leaves it there. With interaction off, the sign is treated like ground and the wolf
    // walks to it.
    for (const Case c : {Case{true, 1, false}, Case{false, 1, true}}) {
        navigator->canInteract = c.canInteract;
        ASSERT_TRUE(engine::ui::UIInput::TapPoint(ScreenOf({5, 1, 0})));
        EXPECT_EQ(sign->interactions, c.interactions) << c.canInteract;
        EXPECT_EQ(wolf->CurrentState() == AnimalMovement::MovementState::MOVING, c.walks) << c.canInteract;
    }
    EXPECT_EQ(taps, 2);
    // The wolf walks to the point of the sign that was hit.
    ASSERT_TRUE(RunUntil([&] { return wolf->CurrentState() == AnimalMovement::MovementState::IDLE; }, 10));
    // The goal is the point that was hit, not the sign's centre, hence the wide tolerance.
    EXPECT_LT(Flat(wolf->OwnerTransform().Position(), {5, 0, 0}), 1.0f);
}

TEST_F(MainViewNavigatorTest, CameraAimsAtWhereTheWolfIsAtTheEndOfTheSameFrame) {
    // The wolf is built after the camera, as in the game; its animator places it in the late step.
    auto* wolf = Wolf({-10, 0, 0});
    RunFrames(1);
    wolf->MoveToPosition({10, 0, 0});
    navigator->MoveToLookAt(wolf->OwnerTransform());
    int moving = 0;
    for (int frame = 0; frame < 100 && navigator->MovingToTarget(); ++frame) {
        const Vector3 before = wolf->OwnerTransform().Position();
        RunFrames(1);
        const Vector3 now = wolf->OwnerTransform().Position();
        if (glm::length(now - before) > 1e-4f) ++moving;
        if (!navigator->MovingToTarget()) break;
        // Compared with the position after the frame. A camera that aimed before the wolf was
        // placed would lag by one step of the walk, far more than this tolerance.
        EXPECT_LT(glm::length(navigator->TargetPosition() - (now + navigator->CameraOffset())), 1e-5f)
            << "frame " << frame;
    }
    // Guards against an empty pass: had the wolf stood still, the check above would hold whatever
    // the order of updates.
    EXPECT_GT(moving, 10);
}

TEST_F(MainViewNavigatorTest, TapOnTheGroundSendsTheWolfThereAndFollowsIt) {
    auto* wolf = Wolf({-5, 0, 0});
    navigator->SetPlayerHorse(wolf);
    RunFrames(1);
    ASSERT_TRUE(engine::ui::UIInput::Drag({640, 360}, {600, 360}));  // a drag stops following
    EXPECT_FALSE(navigator->FollowingHorse());
    ASSERT_TRUE(engine::ui::UIInput::TapPoint(ScreenOf({-10, 0, 3})));
    // The tap does two things: it gives the wolf its goal and takes up the following that the drag
    // had stopped.
    EXPECT_TRUE(navigator->FollowingHorse());
    EXPECT_TRUE(navigator->MovingToPoint());
    ASSERT_TRUE(RunUntil([&] { return wolf->CurrentState() == AnimalMovement::MovementState::IDLE; }, 10));
    EXPECT_LT(Flat(wolf->OwnerTransform().Position(), {-10, 0, 3}), 0.2f);

    // A tap that hits nothing is still a tap.
    int taps = 0;
    auto connection = navigator->Tapped.Subscribe([&] { ++taps; });
    ASSERT_TRUE(engine::ui::UIInput::TapPoint({640, 719}));
    EXPECT_EQ(taps, 1);
}

TEST_F(MainViewNavigatorTest, TapThatMovesTheWolfDropsAMarkerWithTheTapSound) {
    Kestrune::SoundManager* sounds = nullptr;
    Build([&] {
        auto* scripts = Create("ScriptsDDOL");
        // The sources are on the object before the sound manager is added, so it finds them there.
        for (int i = 0; i < 3; ++i) scripts->AddComponent<engine::AudioSource>();
        sounds = ::test::AddServiceIfFree<Kestrune::SoundManager>(scripts);
        sounds->forwardButton =
            std::make_shared<engine::AudioClip>(engine::AudioClip{"forwardButton", 0.25f});
    });
    auto* wolf = Wolf({-5, 0, 0});
    navigator->SetPlayerHorse(wolf);
    navigator->moveToParticleEffect = "MoveToMarker";
    RunFrames(1);
    ASSERT_TRUE(engine::ui::UIInput::TapPoint(ScreenOf({-10, 0, 3})));
    engine::GameObject* marker = engine.Find("MoveToMarker");
    ASSERT_NE(marker, nullptr);
    // The marker carries the effect's name and sits half a unit above the ground that was tapped.
    EXPECT_NEAR(marker->transform.Position().y, 0.5f, 1e-3f);
    EXPECT_TRUE(sounds->SfxSource()->IsClipPlaying());
    EXPECT_EQ(sounds->SfxSource()->clip, sounds->forwardButton);
    // The marker removes itself; after 1.1 seconds it can no longer be found.
    RunFor(1.1);
    EXPECT_EQ(engine.Find("MoveToMarker"), nullptr);
}

TEST_F(MainViewNavigatorTest, WolfInsideTheBoundsIsInTheView) {
    auto* wolf = Wolf({0, 0, 0});
    EXPECT_TRUE(navigator->HorseWithinMainViewBounds());  // no wolf yet
    navigator->SetPlayerHorse(wolf);
    touch->SetBoundaryMin({-10, -10});
    touch->SetBoundaryMax({10, 10});
    struct Case {
        Vector3 at;
        bool inside;
    };
    // The edges themselves count as outside: x = 10 and z = 10 fail while 9.9 passes. Towards the
    // camera the area reaches three units past the minimum of -10, so z = -12.9 is still inside
    // and -13 is not.
    for (const Case c : {Case{{0, 0, 0}, true}, Case{{10, 0, 0}, false}, Case{{0, 0, -12.9f}, true},
                         Case{{0, 0, -13}, false}, Case{{0, 0, 10}, false}, Case{{-9.9f, 0, 9.9f}, true}}) {
        // Set directly, with no frame run: the answer is worked out from the wolf's position at
        // the call.
        wolf->OwnerTransform().SetPosition(c.at);
        EXPECT_EQ(navigator->HorseWithinMainViewBounds(), c.inside) << c.at.x << ", " << c.at.z;
    }
}

TEST_F(MainViewNavigatorTest, SwitchingToTheJoystickTurnsTheTouchCameraOffAndStopsSteering) {
    auto* wolf = Wolf({-5, 0, 0});
    navigator->SetPlayerHorse(wolf);
    RunFrames(1);
    ASSERT_TRUE(engine::ui::UIInput::TapPoint(ScreenOf({-10, 0, 3})));
    ASSERT_TRUE(navigator->MovingToPoint());
    // Takes effect on the live navigator at once, in the middle of a walk: steering has to stop
    // here, since the release that ends it belongs to the other mode.
    Kestrune::SettingsController::ToggleStandardNavigation(false);
    EXPECT_FALSE(touch->Enabled());
    EXPECT_FALSE(navigator->MovingToPoint());
    Kestrune::SettingsController::ToggleStandardNavigation(true);
    EXPECT_TRUE(touch->Enabled());
}

TEST_F(JoystickNavigatorTest, PressOnAnInteractableTriggersItButSlidingOverItDoesNot) {
    EXPECT_FALSE(touch->Enabled());
    auto* wolf = Wolf({-5, 0, 0});
    navigator->SetPlayerHorse(wolf);
    RunFrames(1);

    const engine::ui::PointerEvent onSign{ScreenOf({5, 1, 0}), {0, 0}};
    // A press that hits an interactable is used up by it, so no steering begins and the wolf gets
    // no goal.
    navigator->OnPress(true, onSign);
    EXPECT_EQ(sign->interactions, 1);
    EXPECT_FALSE(navigator->MovingToPoint());
    navigator->OnPress(false, onSign);
    RunFrames(1);

    // Press on the ground: steering starts at once and goes on every frame while held.
    navigator->OnPress(true, {ScreenOf({-10, 0, 3}), {0, 0}});
    EXPECT_TRUE(navigator->MovingToPoint());
    EXPECT_EQ(wolf->CurrentState(), AnimalMovement::MovementState::MOVING);
    RunFrames(5);
    // The finger slides onto the sign while held. The count stays at 1 and the sign's place just
    // becomes the new goal, since a press alone can trigger it.
    navigator->OnDrag(onSign);
    RunFrames(5);
    EXPECT_EQ(sign->interactions, 1);
    EXPECT_LT(Flat(wolf->NavAgent()->Destination(), {5, 0, 0}), 1.0f);

    navigator->OnPress(false, onSign);
    RunFrames(1);
    EXPECT_FALSE(navigator->MovingToPoint());
    // Kept after the release, so that the late drag below can be shown to change nothing; the goal
    // must be exactly equal.
    const Vector3 goal = wolf->NavAgent()->Destination();
    navigator->OnDrag({ScreenOf({-10, 0, 3}), {0, 0}});
    RunFrames(5);
    EXPECT_EQ(wolf->NavAgent()->Destination(), goal);  // released: no more steering
}

TEST_F(JoystickNavigatorTest, AClickDoesNotMoveTheWolf) {
    auto* wolf = Wolf({-5, 0, 0});
    navigator->SetPlayerHorse(wolf);
    RunFrames(1);
    int taps = 0;
    auto connection = navigator->Tapped.Subscribe([&] { ++taps; });
    // The click is delivered, yet it raises no tap event and leaves the wolf idle. In tap mode the
    // same ground point would send it walking.
    ASSERT_TRUE(engine::ui::UIInput::TapPoint(ScreenOf({-10, 0, 3})));
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(wolf->CurrentState(), AnimalMovement::MovementState::IDLE);
}

}  // namespace
