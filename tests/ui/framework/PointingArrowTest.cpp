/*
 * Checks PointingArrow's movement, scale and sprite over simulated time. The fixture places an
 * arrow with a child sprite and a target at (400, 300, 0). Tests aim, throb or drag the arrow, run
 * the clock by fixed amounts and then read its transform and its state flags.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Sprite.h"
#include "ui/UITestScene.h"
#include "ui/framework/PointingArrow.h"

namespace {

using namespace Kestrune;
using engine::Vector3;

class PointingArrowTest : public test::UITestScene {
protected:
    PointingArrowTest() {
        Build([&] {
            engine::GameObject* object = AddWidget("Arrow");
            sprite = AddWidget("ArrowSprite", object)->AddComponent<engine::ui::Sprite>();
            sprite->spriteName = "arrow";
            arrow = object->AddComponent<PointingArrow>();
            // A pulse grows towards double size, so a reading above 1.5 is clearly apart from the
            // resting scale of 1.
            arrow->throbScale = {2, 2, 2};
            target = AddWidget("Target");
            target->transform.SetPosition({400, 300, 0});
        });
    }
    Vector3 ArrowAt() const { return arrow->OwnerTransform().Position(); }
    static float Distance(Vector3 a, Vector3 b) { return engine::math::Distance(a, b); }

    PointingArrow* arrow = nullptr;
    engine::ui::Sprite* sprite = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(PointingArrowTest, AGlideFollowsAMovingTargetAndASecondAimTakesATenthOfASecond) {
    arrow->PointTo(target, {0, -1, 0}, 50, 0);
    EXPECT_TRUE(arrow->Active());
    RunFor(0.5);
    EXPECT_TRUE(arrow->Lerping());
    target->transform.SetPosition({600, 300, 0});
    // Aiming again during a glide takes the short path: it is over within 0.12 seconds, while the
    // first glide was still running after 0.5.
    arrow->PointTo(target, {0, -1, 0}, 50, 0);
    RunFor(0.12);
    EXPECT_FALSE(arrow->Lerping());
    // Hovering between the full and 1.25 times the distance in front of the moved target.
    const float d = Distance(ArrowAt(), {600, 300, 0});
    // The hover range is 50 to 62.5, that is 50 times 1.25; the bounds leave a little slack on
    // both sides.
    EXPECT_GE(d, 49.0f);
    EXPECT_LE(d, 63.0f);
    // The target moves without a new PointTo, so the arrow has to follow it by itself.
    target->transform.SetPosition({200, 100, 0});
    RunFor(0.3);
    EXPECT_LE(Distance(ArrowAt(), {200, 100, 0}), 63.0f);
}

TEST_F(PointingArrowTest, AtTimeScaleZeroMotionRunsWhileThePulseAndTheDragRestStandStill) {
    engine::Time::SetTimeScale(0);
    arrow->PointTo(target, {0, -1, 0}, 50, 0);
    RunFor(1.1);
    EXPECT_FALSE(arrow->Lerping());
    EXPECT_LE(Distance(ArrowAt(), {400, 300, 0}), 63.0f);
    arrow->Throb(true);
    RunFor(0.2);
    EXPECT_EQ(arrow->OwnerTransform().LocalScale(), Vector3(1, 1, 1));
    arrow->PerformDragAnimation({0, 0, 0}, {100, 0, 0}, {1, 0, 0});
    RunFor(0.5);
    // Half a second covers half the way from 0 to 100, although game time stands still.
    EXPECT_NEAR(arrow->OwnerTransform().LocalPosition().x, 50, 2);
    RunFor(3);
    // Resting at the end: the game-time rest never ends.
    EXPECT_EQ(arrow->OwnerTransform().LocalPosition().x, 100);
    // Game time runs again, so the rest can end and the arrow leaves x = 100. This also restores
    // the global time scale for later tests.
    engine::Time::SetTimeScale(1);
    RunFor(0.7);
    EXPECT_LT(arrow->OwnerTransform().LocalPosition().x, 100);
}

TEST_F(PointingArrowTest, OnePulseEndsExactlyAtTheInitialScale) {
    arrow->Throb(false);
    // At 0.25 seconds the pulse is well under way; at 0.55 it must be over.
    RunFor(0.25);
    EXPECT_GT(arrow->OwnerTransform().LocalScale().x, 1.5f);
    RunFor(0.3);
    EXPECT_EQ(arrow->OwnerTransform().LocalScale(), Vector3(1, 1, 1));
    EXPECT_FALSE(arrow->Throbbing());
    // A deactivation mid-pulse leaves the scale; the next activation restores it.
    arrow->Throb(true);
    RunFor(0.2);
    arrow->Deactivate();
    EXPECT_NE(arrow->OwnerTransform().LocalScale(), Vector3(1, 1, 1));
    arrow->Activate();
    EXPECT_EQ(arrow->OwnerTransform().LocalScale(), Vector3(1, 1, 1));
}

TEST_F(PointingArrowTest, StoppingAGlideClearsItAndTheSpriteComesBack) {
    arrow->PointTo(target, {0, -1, 0}, 50, 0);
    RunFor(0.3);
    arrow->Deactivate();
    EXPECT_FALSE(arrow->Lerping());
    // So the next aim is a full glide, not a quick re-aim.
    arrow->PointTo(target, {0, -1, 0}, 50, 0);
    // A quick re-aim would have ended long before this, so an arrow still gliding after 0.5
    // seconds proves the full glide.
    RunFor(0.5);
    EXPECT_TRUE(arrow->Lerping());
    arrow->ChangeSprite("hand");
    EXPECT_EQ(sprite->spriteName, "hand");
    arrow->RevertSpriteToArrow();
    EXPECT_EQ(sprite->spriteName, "arrow");
}

}  // namespace
