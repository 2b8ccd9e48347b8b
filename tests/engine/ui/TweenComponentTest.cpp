/*
 * Checks the tween components, which move a widget's alpha, colour, position or scale between two
 * values over a set duration. The expected numbers rest on a frame of 0.01 seconds, so a tween of
 * 0.25 seconds takes 25 frames. Most tests start a fade, run some frames and read the result from
 * the widget, together with whether the tween still plays and how often it has finished. The cases
 * cover direction, delay, time scale, repeat styles and easing.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"
#include "support/UIFixture.h"

using namespace engine::ui;

namespace {
class TweenComponentTest : public test::UIFixture {
protected:
    // Sets the duration alone; the tests rely on the fade's default range from 0 to 1 and on its
    // linear default easing.
    TweenAlpha* MakeFade(float duration) {
        auto* object = AddWidget("Panel");
        auto* tween = object->AddComponent<TweenAlpha>();
        tween->duration = duration;
        return tween;
    }
    // Reads the widget rather than the tween, so the checks see what was really applied.
    float AlphaOf(const Tweener* tween) { return tween->Owner().GetComponent<Widget>()->Alpha(); }
};
}  // namespace

TEST_F(TweenComponentTest, PlaysForwardThenInReverseAtTheFixedStep) {
    TweenAlpha* fade = MakeFade(0.25f);
    int finished = 0;
    auto connection = fade->Finished.Subscribe([&] { ++finished; });

    fade->PlayForward();
    EXPECT_FLOAT_EQ(AlphaOf(fade), 0.0f);  // shows its start at once
    RunFrames(10);
    EXPECT_NEAR(AlphaOf(fade), 0.4f, 1e-4);
    // That makes 24 of 25 frames: still playing and not yet finished. The single frame after it
    // completes the tween, which pins the end to the exact frame.
    RunFrames(14);
    EXPECT_TRUE(fade->IsPlaying());
    EXPECT_EQ(finished, 0);
    RunFrames(1);
    EXPECT_FALSE(fade->IsPlaying());
    EXPECT_FLOAT_EQ(AlphaOf(fade), 1.0f);
    EXPECT_EQ(finished, 1);
    RunFrames(30);
    EXPECT_EQ(finished, 1);  // arriving once finishes once

    fade->PlayReverse();
    RunFrames(5);
    // Going back starts from 1, and 5 of 25 frames take off 0.2.
    EXPECT_NEAR(AlphaOf(fade), 0.8f, 1e-4);
    RunFrames(20);
    EXPECT_FLOAT_EQ(AlphaOf(fade), 0.0f);
    EXPECT_EQ(finished, 2);
}

TEST_F(TweenComponentTest, ReverseMidwayTurnsBackFromWhereItIs) {
    TweenAlpha* fade = MakeFade(1.0f);
    fade->PlayForward();
    RunFrames(30);
    // After 30 of 100 frames the fade stands at 0.3, so the way back takes 30 frames and not the
    // full 100.
    fade->PlayReverse();
    RunFrames(29);
    EXPECT_TRUE(fade->IsPlaying());
    RunFrames(1);
    EXPECT_FALSE(fade->IsPlaying());
    EXPECT_FLOAT_EQ(AlphaOf(fade), 0.0f);
}

TEST_F(TweenComponentTest, FinishedOnceHandlersRunAtTheNextArrivalOnly) {
    TweenAlpha* fade = MakeFade(0.1f);
    int once = 0;
    fade->AddFinishedOnce([&] { ++once; });
    fade->PlayForward();
    RunFor(0.2);
    // This second arrival would raise the count to 2 if the handler stayed registered after its
    // first run.
    fade->PlayReverse();
    RunFor(0.2);
    EXPECT_EQ(once, 1);
}

TEST_F(TweenComponentTest, RealTimeTweensRunAtTimeScaleZeroAndGameTimeOnesStandStill) {
    TweenAlpha* ui = MakeFade(0.5f);
    TweenAlpha* game = MakeFade(0.5f);
    game->ignoreTimeScale = false;
    engine.SetTimeScale(0.0f);
    ui->PlayForward();
    game->PlayForward();
    RunFor(0.5);
    EXPECT_FLOAT_EQ(AlphaOf(ui), 1.0f);
    EXPECT_FLOAT_EQ(AlphaOf(game), 0.0f);
    // At double speed, 0.25 real seconds are 0.5 seconds of game time, the full duration of the
    // fade that stood still.
    engine.SetTimeScale(2.0f);
    RunFor(0.25);
    EXPECT_FLOAT_EQ(AlphaOf(game), 1.0f);
}

TEST_F(TweenComponentTest, DelayComesBeforeTheMove) {
    TweenAlpha* fade = MakeFade(0.1f);
    fade->delay = 0.2f;
    fade->PlayForward();
    RunFor(0.2);
    EXPECT_NEAR(AlphaOf(fade), 0.0f, 1e-4);
    // The delay has used up the first 0.2 seconds, so 0.05 of the 0.1 second move has passed:
    // alpha 0.5.
    RunFor(0.05);
    EXPECT_NEAR(AlphaOf(fade), 0.5f, 1e-4);
    RunFor(0.05);
    EXPECT_FALSE(fade->IsPlaying());
}

TEST_F(TweenComponentTest, LoopAndPingPongKeepGoingWithoutFinishing) {
    struct Case {
        TweenStyle style;
        int frames;
        float alpha;
        bool forward;
    };
    // Ping-pong folds the elapsed share back and forth: 1.3 gives 1 - 0.3 = 0.7 going backwards,
    // and 2.3 gives 0.3 going forwards again.
    const Case cases[] = {
        {TweenStyle::Loop, 130, 0.3f, true},       // 1.3 tweens: wrapped once
        {TweenStyle::PingPong, 130, 0.7f, false},  // bounced at the end, on its way back
        {TweenStyle::PingPong, 230, 0.3f, true},   // bounced twice
    };
    for (const auto& c : cases) {
        TweenAlpha* fade = MakeFade(1.0f);
        fade->style = c.style;
        int finished = 0;
        auto connection = fade->Finished.Subscribe([&] { ++finished; });
        fade->PlayForward();
        RunFrames(c.frames);
        EXPECT_NEAR(AlphaOf(fade), c.alpha, 1e-3) << c.frames;
        EXPECT_EQ(fade->IsForward(), c.forward) << c.frames;
        EXPECT_TRUE(fade->IsPlaying());
        EXPECT_EQ(finished, 0);
    }
}

TEST_F(TweenComponentTest, ResetShowsTheStartOfTheCurrentDirection) {
    TweenAlpha* fade = MakeFade(0.1f);
    fade->PlayForward();
    RunFor(0.2);
    fade->ResetToBeginning();
    EXPECT_FLOAT_EQ(AlphaOf(fade), 0.0f);
    fade->PlayReverse();
    // In reverse the start is the far end, so the reset shows 1 and not 0.
    fade->ResetToBeginning();
    EXPECT_FLOAT_EQ(AlphaOf(fade), 1.0f);
}

TEST_F(TweenComponentTest, PositionScaleAndColourFollowTheFactor) {
    auto* object = AddWidget("Box");
    auto* move = object->AddComponent<TweenPosition>();
    move->from = {0, 0, 0};
    move->to = {100, -50, 0};
    auto* scale = object->AddComponent<TweenScale>();
    scale->from = {0, 0, 0};
    scale->to = {2, 2, 2};
    auto* colour = object->AddComponent<TweenColor>();
    colour->from = {1, 0, 0, 1};
    colour->to = {0, 0, 1, 0};
    // The list type is spelled out because the three pointers have different types, from which a
    // braced list could not deduce one.
    for (Tweener* tween : std::initializer_list<Tweener*>{move, scale, colour}) {
        tween->duration = 0.2f;
        tween->PlayForward();
    }
    // Half of the 0.2 seconds puts each value midway, for example y at -25. The colour tween
    // carries alpha as well, from 1 down to 0.
    RunFor(0.1);
    EXPECT_NEAR(object->transform.LocalPosition().x, 50.0f, 1e-3);
    EXPECT_NEAR(object->transform.LocalPosition().y, -25.0f, 1e-3);
    EXPECT_NEAR(object->transform.LocalScale().x, 1.0f, 1e-3);
    const engine::Color c = object->GetComponent<Widget>()->color;
    EXPECT_NEAR(c.r, 0.5f, 1e-3);
    EXPECT_NEAR(c.b, 0.5f, 1e-3);
    EXPECT_NEAR(c.a, 0.5f, 1e-3);
}

TEST_F(TweenComponentTest, SineInOutEasesBothEnds) {
    TweenAlpha* fade = MakeFade(1.0f);
    fade->ease = engine::tween::Ease::InOutSine;
    fade->PlayForward();
    RunFrames(25);
    // The curve is (1 - cos(pi * t)) / 2, which at t = 0.25 gives (1 - 0.7071) / 2 = 0.1464, where
    // a linear fade would show 0.25. At the middle both give 0.5.
    EXPECT_NEAR(AlphaOf(fade), 0.1464f, 1e-3);
    RunFrames(25);
    EXPECT_NEAR(AlphaOf(fade), 0.5f, 1e-3);
}
