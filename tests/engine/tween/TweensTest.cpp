/*
 * Checks tweens on one object: movement, jumps, rotation, fades, easing, sequences and killing. A
 * test starts tweens through the static Tweens functions, steps the clock with RunFor and compares
 * the transform or widget at times where the value can be worked out by hand. Completion is
 * observed through callbacks that count or record names.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widget.h"
#include "support/EngineFixture.h"

using engine::Vector3;
using engine::tween::Ease;
using engine::tween::Tweens;

namespace {
class TweensTest : public test::EngineFixture {
protected:
    engine::GameObject* object = Create("Thing");
    // Bound through `object`, so it has to be declared after it. Once a test destroys the object,
    // this reference must not be used.
    engine::Transform& t = object->transform;
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
}  // namespace

TEST_F(TweensTest, MovesReachTheirTargetAtTheDurationAndCompleteOnce) {
    auto* parent = Create("Parent");
    parent->transform.SetPosition({10, 0, 0});
    // Reparenting keeps the world position at 0. Halfway through the move to 20 the object is thus
    // at 10; had it kept its local position, it would start at 10 and be at 15.
    t.SetParent(&parent->transform);
    int completed = 0;
    Tweens::Move(t, {20, 0, 0}, 0.5f).OnComplete([&] { ++completed; });
    RunFor(0.25);
    ExpectNear(t.Position(), {10, 0, 0});  // started from where it stood at the first step
    RunFor(0.25);
    ExpectNear(t.Position(), {20, 0, 0});
    EXPECT_EQ(completed, 1);
    Tweens::LocalMove(t, {0, 5, 0}, 0.2f);
    RunFor(0.3);
    ExpectNear(t.LocalPosition(), {0, 5, 0});
    // Still 1: the first tween's callback must not fire again while a later tween runs, and
    // finished tweens leave the active count.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, JumpHopsAboveTheStraightPath) {
    // Height 2, two hops in 1 s: each hop takes 0.5 s, with its top at 0.25 s and its landing at
    // 0.5 s, while x advances evenly.
    Tweens::Jump(t, {10, 0, 0}, 2.0f, 2, 1.0f);
    RunFor(0.25);
    ExpectNear(t.Position(), {2.5f, 2.0f, 0});  // top of the first hop
    RunFor(0.25);
    ExpectNear(t.Position(), {5.0f, 0.0f, 0});  // lands between hops
    RunFor(0.5);
    ExpectNear(t.Position(), {10, 0, 0});
}

TEST_F(TweensTest, RotateScaleFadeAndColour) {
    auto* widget = object->AddComponent<engine::ui::Widget>();
    Tweens::Rotate(t, {0, 90, 0}, 0.4f);
    Tweens::Scale(t, {2, 2, 2}, 0.4f);
    Tweens::Fade(*widget, 0.0f, 0.4f);
    // The delay comes on top of the duration: 0.2 s waiting and 0.2 s fading end at 0.4 s,
    // together with the other tweens.
    Tweens::FadeColor(*widget, {0, 0, 0, 0}, 0.2f).SetDelay(0.2f);
    RunFor(0.2);
    EXPECT_NEAR(widget->color.r, 1.0f, 1e-3);  // colour still waits for its delay
    RunFor(0.2);
    ExpectNear(t.EulerAngles(), {0, 90, 0}, 1e-2f);
    ExpectNear(t.LocalScale(), {2, 2, 2});
    EXPECT_NEAR(widget->color.r, 0.0f, 1e-3);
    EXPECT_NEAR(widget->Alpha(), 0.0f, 1e-3);
}

TEST_F(TweensTest, RotateByAddsWholeTurnsInLocalAxes) {
    t.SetLocalEulerAngles({0, 0, 30});
    // Start and end are the same orientation, so blending between the two would show no movement.
    // The angle itself has to be advanced: after a quarter it is 30 - 180 = -150, read back as
    // 210.
    Tweens::RotateBy(t, {0, 0, -720}, 1.0f);
    RunFor(0.25);
    EXPECT_NEAR(t.LocalEulerAngles().z, 210.0f, 1e-2);  // 30 - 180
    RunFor(0.75);
    EXPECT_NEAR(t.LocalEulerAngles().z, 30.0f, 1e-2);
}

TEST_F(TweensTest, EasingShapesTheProgress) {
    struct Case {
        Ease ease;
        float quarter;
    };
    // InOutSine at a quarter gives (1 - cos(45°)) / 2 = 0.14645, so 1.4645 of 10. Both curves pass
    // through the middle at half time.
    for (const Case& c : {Case{Ease::Linear, 2.5f}, Case{Ease::InOutSine, 1.4645f}}) {
        t.SetPosition({0, 0, 0});
        Tweens::Move(t, {10, 0, 0}, 1.0f).SetEase(c.ease);
        RunFor(0.25);
        EXPECT_NEAR(t.Position().x, c.quarter, 1e-3);
        RunFor(0.25);
        EXPECT_NEAR(t.Position().x, 5.0f, 1e-3);
        // Lets the tween finish before the next pass puts the object back to 0.
        RunFor(0.5);
    }
}

TEST_F(TweensTest, RealTimeTweensRunAtTimeScaleZeroGameTimeOnesWait) {
    auto* other = Create("Other");
    Tweens::Move(t, {1, 0, 0}, 0.5f).SetRealTime();
    Tweens::Move(other->transform, {1, 0, 0}, 0.5f);
    engine.SetTimeScale(0);
    RunFor(0.5);
    ExpectNear(t.Position(), {1, 0, 0});
    ExpectNear(other->transform.Position(), {0, 0, 0});
}

TEST_F(TweensTest, SequenceRunsItsPartsInOrder) {
    std::vector<std::string> events;
    auto seq = Tweens::Sequence();
    // Join starts the scale with the last appended tween, not at the callback between them. The
    // parts lie at 0 to 0.2 s (move and scale), 0.2 to 0.3 s (interval) and 0.3 to 0.5 s (second
    // move), so the joined scale adds nothing to the duration.
    seq.Append(Tweens::Move(t, {1, 0, 0}, 0.2f).OnComplete([&] { events.push_back("moved"); }))
        .AppendCallback([&] { events.push_back("callback"); })
        .Join(Tweens::Scale(t, {3, 3, 3}, 0.2f))
        .AppendInterval(0.1f)
        .Append(Tweens::Move(t, {1, 1, 0}, 0.2f))
        .OnComplete([&] { events.push_back("done"); });
    EXPECT_NEAR(seq.Duration(), 0.5f, 1e-5);
    RunFor(0.1);
    ExpectNear(t.Position(), {0.5f, 0, 0});
    ExpectNear(t.LocalScale(), {2, 2, 2});  // joined with the first move
    RunFor(0.2);
    // The tween's own completion comes before the callback appended after it, though both fall at
    // 0.2 s.
    EXPECT_EQ(events, (std::vector<std::string>{"moved", "callback"}));
    ExpectNear(t.Position(), {1, 0, 0});  // the interval
    RunFor(0.2);
    ExpectNear(t.Position(), {1, 1, 0});
    EXPECT_EQ(events.back(), "done");
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweensTest, KillStopsEveryTweenOfATargetWithOrWithoutCompleting) {
    auto* other = Create("Other");
    int completed = 0;
    Tweens::Move(t, {10, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    Tweens::Scale(t, {2, 2, 2}, 1.0f).OnComplete([&] { ++completed; });
    auto untouched = Tweens::Move(other->transform, {10, 0, 0}, 5.0f);
    RunFor(0.5);
    // Kill returns how many tweens it ended. By default the object stays where it was, no
    // completion is called, and tweens of other targets go on.
    EXPECT_EQ(Tweens::Kill(t), 2);
    ExpectNear(t.Position(), {5, 0, 0});
    RunFor(0.5);
    ExpectNear(t.Position(), {5, 0, 0});
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(untouched.IsActive());

    Tweens::Move(t, {20, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    RunFor(0.1);
    // With true, the tween jumps to its target and completes. The count is 1 because the two
    // killed earlier are no longer counted.
    EXPECT_EQ(Tweens::Kill(t, true), 1);
    ExpectNear(t.Position(), {20, 0, 0});
    EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, TweenOfADestroyedTargetStopsQuietly) {
    int completed = 0;
    auto move = Tweens::Move(t, {10, 0, 0}, 0.5f).OnComplete([&] { ++completed; });
    RunFor(0.1);
    engine.Destroy(object);
    RunFor(1.0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(completed, 0);
    // The handle outlives its tween, and completing through it must not call the callback late.
    move.Kill(true);  // harmless on a dead tween
    EXPECT_EQ(completed, 0);
}

TEST_F(TweensTest, OnlyFreshTweensJoinASequence) {
    auto seq = Tweens::Sequence();
    auto move = Tweens::Move(t, {1, 0, 0}, 0.2f);
    seq.Append(move);
    // The tween already belongs to the sequence, so the second Append is refused and logged. Had
    // it been accepted, the duration below would be 0.4 instead of 0.2.
    seq.Append(move);
    EXPECT_TRUE(log.Has("[error] Tween: only a fresh tween can join a sequence") ||
                log.Has("Tween: only a fresh tween can join a sequence"));
    move.Append(Tweens::Scale(t, {2, 2, 2}, 0.1f));
    EXPECT_TRUE(log.Has("Tween: Append needs a sequence"));
    EXPECT_NEAR(seq.Duration(), 0.2f, 1e-5);
}
