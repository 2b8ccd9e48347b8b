/*
 * Tests the chain from a finger on the joystick knob to a running wolf, one link at a time. The
 * knob turns pointer drags into a clamped offset, the joystick turns that offset into an axis
 * reading, and the steering turns the reading into a target point and a top speed for the wolf.
 * Whether the steering has a free-look camera set decides which of two rules it applies. The
 * movement panel holds the speed that the wolf returns to when the joystick is let go.
 */
#include <gtest/gtest.h>

#include <string>

#include "UIFixture.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInput.h"
#include "locomotion/WalkingFixture.h"
#include "world/DirectionalInput.h"
#include "world/HorseAnimatorUIParent.h"
#include "world/HorseFreeLookCam.h"
#include "world/JoyDragDrop.h"
#include "world/TouchJoystick.h"

namespace {

using engine::Vector3;
using Kestrune::AnimalMovement;
using Kestrune::DirectionalInput;
using Kestrune::HorseAnimatorUIParent;
using Kestrune::MovementSpeed;
using Kestrune::CharacterControl::JoyDragDrop;
using Kestrune::CharacterControl::TouchJoystick;

// ---- The joystick's reading --------------------------------------------------------------------

struct AxisCase {
    std::string name;
    engine::Vector2 knob;
    float power;
    // The expected reading: each component lies between -1 and 1, and z stays 0.
    Vector3 axis;
};

class JoystickAxisTest : public test::EngineFixture, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(JoystickAxisTest, ReadsTheKnobOffsetOverTheRange) {
    const AxisCase& c = GetParam();
    TouchJoystick* joystick = nullptr;
    JoyDragDrop* knob = nullptr;
    Build([&] {
        engine::GameObject* base = Create("Joystick");
        engine::GameObject* knobObject = Create("Knob", base);
        knob = knobObject->AddComponent<JoyDragDrop>();
        joystick = base->AddComponent<TouchJoystick>();
        // The knob is linked while the scene is being built, so the joystick can hand its range of
        // 50 to the knob before the check below.
        joystick->stick = knob;
        joystick->power = c.power;
    });
    EXPECT_EQ(knob->range, 50) << "the knob takes the joystick's range";
    // The offset is written straight to the transform, so the reading is tested apart from the
    // drag handling and its clamp.
    knob->OwnerTransform().SetLocalPosition({c.knob.x, c.knob.y, 0});
    const Vector3 axis = joystick->GetAxis();
    EXPECT_NEAR(axis.x, c.axis.x, 1e-5f);
    EXPECT_NEAR(axis.y, c.axis.y, 1e-5f);
    EXPECT_EQ(axis.z, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JoystickAxisTest,
    ::testing::Values(AxisCase{"FiveUnitsIsInsideTheDeadZone", {0, 5}, 1, {0, 0, 0}},
                      AxisCase{"FiveAndAHalfUpReadsJustOver", {0, 5.5f}, 1, {0, 0.11f, 0}},
                      AxisCase{"FullLeft", {-50, 0}, 1, {-1, 0, 0}},
                      AxisCase{"DiagonalAtTheRim", {-30, 40}, 1, {-0.6f, 0.8f, 0}},
                      AxisCase{"PowerShapesEachAxisAndKeepsItsSign", {-25, 0}, 2, {-0.25f, 0, 0}}),
    [](const ::testing::TestParamInfo<AxisCase>& info) { return info.param.name; });

// ---- The knob under a finger --------------------------------------------------------------------

class KnobTest : public test::UIFixture {
protected:
    KnobTest() {
        // The joystick's centre is at screen point (160, 160) and the knob sits on it, so in the
        // tests below a pointer position minus 160 is the offset from the centre.
        engine::GameObject* base = AddWidget("Joystick", nullptr, {160, 160}, {120, 120});
        engine::GameObject* knobObject = AddWidget("Knob", base, {0, 0}, {60, 60});
        knobObject->AddComponent<engine::ui::BoxCollider>();
        knob = knobObject->AddComponent<JoyDragDrop>();
        RunFrames(1);
    }
    engine::Vector3 KnobAt() const { return knob->OwnerTransform().LocalPosition(); }

    JoyDragDrop* knob = nullptr;
};

TEST_F(KnobTest, AHeldDragKeepsTheWholeMoveButTheKnobStopsAtTheRimAndRecentresOnRelease) {
    engine::ui::PointerInput::Press({160, 160});
    EXPECT_TRUE(knob->isHeld);
    EXPECT_FALSE(knob->pressed) << "pressed only once the drag starts";
    ASSERT_TRUE(engine::ui::PointerInput::MoveTo({160, 240}));
    EXPECT_TRUE(knob->pressed);
    // The buffer keeps the full 80 units of the drag while the knob is clamped to its range of 50.
    // Without that memory, moving back by 20 would pull the knob to 30 although the finger is
    // still 60 away.
    EXPECT_EQ(knob->dragDropBuffer, Vector3(0, 80, 0));
    EXPECT_EQ(KnobAt(), Vector3(0, 50, 0));
    // Coming back 20 still leaves the finger beyond the rim, so the knob stays there.
    engine::ui::PointerInput::MoveTo({160, 220});
    EXPECT_EQ(KnobAt(), Vector3(0, 50, 0));
    engine::ui::PointerInput::MoveTo({160, 190});
    // The finger is now 190 - 160 = 30 from the centre, inside the rim, so knob and finger agree
    // again.
    EXPECT_EQ(KnobAt(), Vector3(0, 30, 0));
    RunFrames(3);
    EXPECT_EQ(KnobAt(), Vector3(0, 30, 0)) << "held across frames";
    engine::ui::PointerInput::Release();
    EXPECT_EQ(KnobAt(), Vector3(0, 0, 0));
    EXPECT_EQ(knob->dragDropBuffer, Vector3(0, 0, 0));
    EXPECT_FALSE(knob->pressed);
    EXPECT_FALSE(knob->isHeld);
}

TEST_F(KnobTest, AConstrainedAxisDoesNotMoveAndHidingTheKnobLetsItGo) {
    knob->xConstrained = true;
    engine::ui::PointerInput::Press({160, 160});
    // The finger moves 30 right and 20 up; the constrained x part is dropped and only the 20
    // remains.
    engine::ui::PointerInput::MoveTo({190, 180});
    EXPECT_EQ(KnobAt(), Vector3(0, 20, 0));
    // Deactivating the knob in mid-drag has to do the work of a release: recentre it and clear the
    // held flag.
    knob->Owner().SetActive(false);
    EXPECT_EQ(KnobAt(), Vector3(0, 0, 0)) << "a hidden knob never hears the release";
    EXPECT_FALSE(knob->isHeld);
    // Ends the press on the shared pointer state, which hiding the knob did not do.
    engine::ui::PointerInput::Release();
}

// ---- Steering by the joystick --------------------------------------------------------------------

class DirectionalInputTest : public test::WalkingFixture {
protected:
    DirectionalInputTest() {
        Build([&] {
            engine::GameObject* base = Create("Joystick");
            knob = Create("Knob", base)->AddComponent<JoyDragDrop>();
            joystick = base->AddComponent<TouchJoystick>();
            joystick->stick = knob;
            steering = Create("Steering")->AddComponent<DirectionalInput>();
            steering->touchJoystick = joystick;

            engine::GameObject* rig = Create("Rig");
            Create("Camera", Create("Pivot", rig))->AddComponent<engine::Camera>()->SetEnabled(false);
            cam = rig->AddComponent<Kestrune::HorseFreeLookCam>();
            // The test chooses the camera's target itself below, so the camera must not look for a
            // player on its own.
            cam->autoTargetPlayer = false;

            panel = Create("Movement")->AddComponent<HorseAnimatorUIParent>();
        });
        wolf = Wolf({-5, 0, 0});
        wolf->OwnerTransform().SetEulerAngles({0, 90, 0});  // facing east
        // The wolf is created after the scene, so steering, panel and camera are all bound to it
        // here, before the first frame runs.
        steering->animalMovement = wolf;
        steering->movementPanel = panel;
        panel->horseMover = wolf;
        cam->SetTarget(&wolf->Owner());
        cam->SetPlayerHorse(wolf);
        RunFrames(1);
    }
    // Takes the deflection as a fraction of the rim and scales it by the range of 50, so (0, 1) is
    // a full push forward.
    void Deflect(float x, float y) { knob->OwnerTransform().SetLocalPosition({x * 50, y * 50, 0}); }

    static void ExpectNear(const Vector3& a, const Vector3& b) {
        EXPECT_LT(glm::length(a - b), 1e-4f) << a.x << " " << a.y << " " << a.z;
    }

    JoyDragDrop* knob = nullptr;
    TouchJoystick* joystick = nullptr;
    DirectionalInput* steering = nullptr;
    Kestrune::HorseFreeLookCam* cam = nullptr;
    HorseAnimatorUIParent* panel = nullptr;
    AnimalMovement* wolf = nullptr;
};

TEST_F(DirectionalInputTest, InTheFollowViewAPureSidewaysDeflectionAimsFourUnitsToTheWolfsSide) {
    // Setting this camera selects the follow rule, where the reading gives a direction relative to
    // the wolf and the reach is 4 units: half a push forward aims as far as a full one.
    steering->freeLookCam = cam;
    const Vector3 at = wolf->OwnerTransform().Position();
    // Facing east, the wolf's right is south.
    ExpectNear(steering->TargetFor({1, 0, 0}), at + Vector3(0, 0, -4));
    ExpectNear(steering->TargetFor({0, 0.5f, 0}), at + Vector3(4, 0, 0));  // forward: full reach ahead
}

TEST_F(DirectionalInputTest, InTheMainViewAHalfDeflectionAimsTwoUnitsAwayTurnedByTheView) {
    const Vector3 at = wolf->OwnerTransform().Position();
    const Vector3 target = steering->TargetFor({0, 0.5f, 0});
    // Without the camera set, the reach scales with the deflection: 0.5 * 4 = 2 units.
    EXPECT_NEAR(glm::length(target - at), 2, 1e-4f);
    // The reading (0.5, 0.5) has length 0.707, so the reach is 0.707 * 4 = 2.83, which is 2 *
    // sqrt(2). The diagonal comes out along world z, which shows a turn of 45 degrees by the view.
    ExpectNear(steering->TargetFor({0.5f, 0.5f, 0}), at + Vector3(0, 0, std::sqrt(2.0f) * 2));
}

TEST_F(DirectionalInputTest, DeflectingTakesTheFollowCameraAndLettingGoStopsTheWolfAtThePanelsSpeed) {
    steering->freeLookCam = cam;
    // Walk differs from the follow view's own speed rule, so the speed after the release shows
    // that the panel's choice was restored.
    panel->currentMoveSpeed = MovementSpeed::Walk;
    Deflect(0, 1);
    RunFrames(1);
    EXPECT_TRUE(steering->pressingInput);
    // While the joystick is deflected, the camera must not read input as well; letting go gives it
    // back.
    EXPECT_FALSE(cam->allowInput);
    EXPECT_EQ(wolf->TopSpeed(), DirectionalInput::FOLLOW_VIEW_TOP_SPEED);
    ASSERT_TRUE(wolf->NavAgent()->HasPath());
    RunFor(0.5);
    // The bound is x = -4.5, half a unit east of the start at -5.
    EXPECT_GT(wolf->OwnerTransform().Position().x, -5.5f + 1) << "runs east, ahead of itself";

    Deflect(0, 0);
    RunFrames(1);
    EXPECT_FALSE(steering->pressingInput);
    EXPECT_TRUE(cam->allowInput);
    // Letting go drops the path, so the wolf does not run on to its last target.
    EXPECT_FALSE(wolf->NavAgent()->HasPath());
    EXPECT_EQ(wolf->TopSpeed(), Kestrune::AnimalMovement::WALK_TOP_SPEED) << "the panel shows Walk";
}

TEST_F(DirectionalInputTest, AnotherPlayersWolfInTheFollowViewLeavesTheMainViewRule) {
    steering->freeLookCam.Reset();  // only the own wolf's follow view sets it
    // Run is set directly on the wolf so that any speed written by the steering would show.
    wolf->SetTopSpeed(MovementSpeed::Run);
    Deflect(0, 1);
    RunFrames(1);
    EXPECT_TRUE(cam->allowInput);
    EXPECT_EQ(wolf->TopSpeed(), AnimalMovement::RUN_TOP_SPEED) << "the main-view rule keeps the speed";
}

// ---- The movement panel ---------------------------------------------------------------------------

class MovementPanelTest : public test::UIFixture {
protected:
    MovementPanelTest() {
        Build([&] {
            engine::GameObject* panelObject = AddWidget("Movement");
            panel = panelObject->AddComponent<HorseAnimatorUIParent>();
            // Each arrow sits in a holder of its own, but it is the arrow's object whose active
            // flag shows whether it is offered.
            panel->previousArrow = AddButton("Arrow", "<", AddWidget("Previous", panelObject));
            panel->nextArrow = AddButton("Arrow", ">", AddWidget("Next", panelObject));
            wolf = Create("Wolf")->AddComponent<AnimalMovement>();
        });
        RunFrames(1);
    }
    bool Shown(const engine::ui::Button* arrow) const { return arrow->Owner().ActiveSelf(); }

    HorseAnimatorUIParent* panel = nullptr;
    AnimalMovement* wolf = nullptr;
};

TEST_F(MovementPanelTest, TheArrowsStepBetweenWalkAndRunAndHideAtEachEnd) {
    EXPECT_TRUE(Shown(panel->previousArrow.Get()));
    // The panel starts at Run before any wolf is bound, which is why the next arrow is hidden from
    // the first frame.
    EXPECT_FALSE(Shown(panel->nextArrow.Get())) << "Run is the last speed";
    panel->PreviousMovementSpeed();
    EXPECT_EQ(panel->currentMoveSpeed, MovementSpeed::Run) << "nothing moves without a bound wolf";

    panel->horseMover = wolf;
    // Stepping on from the last speed stays there instead of wrapping round to Walk; the same
    // holds below Walk further down.
    panel->NextMovementSpeed();
    EXPECT_EQ(panel->currentMoveSpeed, MovementSpeed::Run);
    panel->PreviousMovementSpeed();
    EXPECT_EQ(panel->currentMoveSpeed, MovementSpeed::Walk);
    EXPECT_EQ(wolf->TopSpeed(), AnimalMovement::WALK_TOP_SPEED);
    EXPECT_FALSE(Shown(panel->previousArrow.Get()));
    EXPECT_TRUE(Shown(panel->nextArrow.Get()));
    panel->PreviousMovementSpeed();
    EXPECT_EQ(panel->currentMoveSpeed, MovementSpeed::Walk);

    wolf->SetTopSpeed(AnimalMovement::RUN_TOP_SPEED);  // a hunt ran
    // The wolf's speed was changed behind the panel's back. The reset writes the panel's current
    // choice, still Walk, to the wolf again.
    panel->ResetMovementSpeed();
    EXPECT_EQ(wolf->TopSpeed(), AnimalMovement::WALK_TOP_SPEED);
}

}  // namespace
