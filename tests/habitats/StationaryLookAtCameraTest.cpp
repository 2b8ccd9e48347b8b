/*
 * Drives a StationaryLookAtCamera with scripted touches and checks where it comes to rest. The
 * fixture aims the camera at a target and snaps it there, and each test then moves it by dragging
 * or by a new LookAtTarget call. Movement is eased, so tests run many frames and compare within a
 * tolerance.
 */
#include <gtest/gtest.h>

#include "core/camera/StationaryLookAtCamera.h"
#include "engine/GameObject.h"
#include "support/EngineFixture.h"

namespace Kestrune {
namespace {

class StationaryLookAtCameraTest : public ::test::EngineFixture {
protected:
    StationaryLookAtCameraTest() {
        Build([&] {
            target = Create("Target");
            target->transform.SetPosition(engine::Vector3(0, 0, 10));
            cam = Create("HuntCamera")->AddComponent<StationaryLookAtCamera>();
            // The three limits differ, so a mixed-up axis would show in the pulled position.
            cam->maxXDis = 2;
            cam->maxYDis = 1;
            cam->maxZDis = 3;
        });
        // The target at (0, 0, 10) plus the offset (0, 2, -5) puts the resting place at (0, 2, 5).
        cam->LookAtTarget(target, engine::Vector3(0, 1, 0), engine::Vector3(0, 2, -5), false, true);
        RunFrames(1);
    }
    // One call is one frame, so a loop of 400 moves holds the finger there for 400 frames.
    void Touch(CameraTouch::Phase phase, engine::Vector2 at) {
        cam->touch = CameraTouch{at, phase};
        RunFrames(1);
    }
    engine::Vector3 Position() const { return cam->OwnerTransform().Position(); }

    engine::GameObject* target = nullptr;
    StationaryLookAtCamera* cam = nullptr;
};

TEST_F(StationaryLookAtCameraTest, DragsPullTowardsTheLimitsBothWaysAndTheCameraEasesBackAfter) {
    const engine::Vector3 rest = cam->PosWithoutDrag();
    EXPECT_NEAR(glm::length(rest - engine::Vector3(0, 2, 5)), 0, 1e-4);
    EXPECT_NEAR(glm::length(Position() - rest), 0, 1e-4);  // snapped

    struct Case {
        engine::Vector2 to;
        float sign;
    };
    // From (500, 500), dragging down to 300 pulls towards (2, 3, 8), and up to 700 towards (-2, 1,
    // 2).
    for (const Case& c : {Case{{300, 300}, 1.0f}, Case{{700, 700}, -1.0f}}) {
        Touch(CameraTouch::Phase::Began, {500, 500});
        for (int i = 0; i < 400; ++i) Touch(CameraTouch::Phase::Moved, c.to);
        EXPECT_TRUE(cam->Dragging());
        const engine::Vector3 pulled = rest + c.sign * engine::Vector3(2, 1, 3);
        EXPECT_LT(glm::length(Position() - pulled), 0.1f);

        Touch(CameraTouch::Phase::Ended, c.to);  // the finger is gone: back to rest
        EXPECT_FALSE(cam->Dragging());
        RunFor(8);
        EXPECT_LT(glm::length(Position() - rest), 0.01f);
    }
}

// The same gesture as above, with canDrag off, must leave the camera at rest.
TEST_F(StationaryLookAtCameraTest, TouchesAreIgnoredWithoutDragging) {
    cam->canDrag = false;
    Touch(CameraTouch::Phase::Began, {500, 500});
    for (int i = 0; i < 50; ++i) Touch(CameraTouch::Phase::Moved, {300, 300});
    EXPECT_FALSE(cam->Dragging());
    EXPECT_LT(glm::length(Position() - cam->PosWithoutDrag()), 1e-4f);
}

TEST_F(StationaryLookAtCameraTest, FollowingATurnedTargetEasesFromTheSnappedPlaceToTheFollowPoint) {
    target->transform.SetEulerAngles(engine::Vector3(0, 90, 0));
    cam->LookAtTarget(target, engine::Vector3(0, 0, 0), engine::Vector3(0, 0, -5), true, false);
    cam->Snap();
    const engine::Vector3 snapped = Position();
    RunFor(10);
    // The offset is turned with the target, so the follow point stays 5 units behind the target's
    // own facing.
    const engine::Vector3 follow =
        target->transform.Position() + target->transform.Rotation() * engine::Vector3(0, 0, -5);
    EXPECT_GT(glm::length(snapped - follow), 1.0f);  // different sides of the target
    EXPECT_LT(glm::length(Position() - follow), 0.01f);
}

}  // namespace
}  // namespace Kestrune
