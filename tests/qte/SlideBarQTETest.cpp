/*
 * Plays slide bar events through the handler and checks how a tap is judged, where the parts stand
 * and when taps count. Start shows an event as a looping entry and waits until it takes taps; a
 * test then often puts the needle where it wants it, so the judgement does not depend on timing.
 * Results arrive in the fixture's `results`, while needle and target are read from the bar that
 * the handler shares between events. The last test covers the needle that sweeps back and forth.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "qte/BackFourthQTE.h"
#include "qte/SlideBarQTE.h"
#include "support/game/QuickTimeFixture.h"

namespace {

using Kestrune::QTE::SlideBarQTE;

class SlideBarQTETest : public test::QuickTimeFixture {
protected:
    static std::shared_ptr<SlideBarQTE> Slide() {
        auto slide = std::make_shared<SlideBarQTE>();
        slide->name = "Slide";
        slide->barPosition = 0.5f;
        slide->percentToSucceed = 0.9f;
        slide->difficultyMultiplier = 0.3f;
        // Equal limits leave no spread in the speed: the needle covers a quarter of the bar per
        // second and needs four seconds for the whole of it.
        slide->speedMin = slide->speedMax = 0.25f;
        slide->fadeDelay = 0.1f;
        return slide;
    }
    // Valid only while a slide bar event is playing, because the cast is unchecked and
    // `currentQTE` is null once a list is over.
    SlideBarQTE& Running() { return static_cast<SlideBarQTE&>(*handler->currentQTE); }
    void Start(std::shared_ptr<const Kestrune::QTE::QuickTimeEventScriptiable> event) {
        handler->DisplayEventScreen(ListOf({{std::move(event), true}}));
        // A failed assertion here leaves Start but not the test that called it, so the test goes
        // on to its own checks.
        ASSERT_TRUE(RunUntilInteractive());
    }
};

TEST_F(SlideBarQTETest, ATapIsJudgedByItsClosenessAtTheHandlersDifficulty) {
    struct Case {
        float difficulty;
        bool succeeds;
    };
    for (const Case& c : {Case{0.3f, true}, Case{1.0f, false}}) {
        results.clear();
        handler->SetDifficulty(c.difficulty);
        Start(Slide());
        // The threshold drops by `difficultyMultiplier` times what the difficulty lacks to 1: 0.9
        // - 0.3 * (1 - 0.3) = 0.69 at 0.3, and 0.9 at full difficulty.
        EXPECT_NEAR(Running().SuccessThreshold(), c.difficulty < 1 ? 0.69f : 0.9f, 1e-5f);
        // 0.3 away from the target at 0.5 makes a closeness of 0.7, which passes 0.69 and misses
        // 0.9.
        Bar().needle.completion = 0.8f;
        TapScreen();
        ASSERT_EQ(results.size(), 1u) << c.difficulty;
        EXPECT_NEAR(results[0].Successes, 0.7f, 1e-5f);
        EXPECT_EQ(results[0].Total, 1);
        EXPECT_EQ(results[0].WasSuccessful, c.succeeds) << c.difficulty;
        EXPECT_EQ(handler->currentSuccessfulLoopedEvents, c.succeeds ? 2 : 1);
        // Also puts the success count back to 1, so the second case does not start from the 2 that
        // the first one left.
        handler->StopEventsImmediately();
    }
}

TEST_F(SlideBarQTETest, PartsStandAlongTheBarAndSuccessesGrowTheNextEffect) {
    auto slide = Slide();
    slide->barPosition = 0.75f;
    Start(slide);
    const float length = Bar().widget->size.x;
    // Local positions are measured from the middle of the bar, so 0.75 along it is a quarter of
    // its length to the right.
    EXPECT_NEAR(Bar().targetPoint.sprite->OwnerTransform().LocalPosition().x, 0.25f * length, 1e-3f);
    Bar().needle.completion = 0.75f;
    TapScreen();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(RunUntilInteractive());
    EXPECT_EQ(handler->currentQTE->currentSuccessfulLoopedEvents, 2)
        << "the repeat copies the handler's count";
    EXPECT_NEAR(Bar().needle.sprite->OwnerTransform().LocalPosition().x,
                -0.5f * length + Bar().needle.completion * length, 1e-3f);
}

TEST_F(SlideBarQTETest, ASuccessShowsItsEffectsAtTheTargetUntilTheyAreOver) {
    auto slide = Slide();
    slide->eventEffects.successParticleTemplate = "QTESuccess";
    slide->eventEffects.successIncrementalParticleTemplate = "QTESuccessStreak";
    slide->eventEffects.successIncrementalRate = 0.5f;
    Start(slide);
    Bar().needle.completion = 0.5f;
    TapScreen();
    const engine::GameObject* effect = engine.Find("QTESuccess");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform.Position(), Bar().targetPoint.sprite->OwnerTransform().Position());
    const auto* streak = engine.Find("QTESuccessStreak");
    ASSERT_NE(streak, nullptr);
    // On the first success the streak's size equals the rate, 0.5.
    EXPECT_FLOAT_EQ(streak->GetComponent<engine::ParticleSystem>()->main.startSizeMultiplier, 0.5f);
    RunFor(2);
    EXPECT_EQ(engine.Find("QTESuccess"), nullptr);
    EXPECT_EQ(engine.Find("QTESuccessStreak"), nullptr);
}

TEST_F(SlideBarQTETest, AFingerHeldDownIsOneTap) {
    Start(Slide());
    engine::ui::PointerInput::Press({10, 10});
    RunFor(1);  // long past the needle's return after the first result
    engine::ui::PointerInput::Release();
    RunFrames(1);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(SlideBarQTETest, TheNeedleMovesInRealTimeAndComesBackAfterRunningOff) {
    engine.SetTimeScale(0);
    Start(Slide());
    const float before = Bar().needle.completion;
    RunFor(1);
    // One second at a speed of 0.25, although the game's time scale is 0.
    EXPECT_NEAR(Bar().needle.completion - before, 0.25f, 0.02f);
    ASSERT_TRUE(RunUntil([&] { return !Running().allowEventInteraction; }, 5)) << "it ran off the end";
    EXPECT_TRUE(results.empty()) << "running off reports nothing";
    ASSERT_TRUE(RunUntilInteractive());
    EXPECT_LT(Bar().needle.completion, 0.05f);
}

TEST_F(SlideBarQTETest, WhilePausedTheNeedleStandsAndTapsAreIgnored) {
    Start(Slide());
    RunFor(0.5);
    handler->PauseEvent();
    RunFrames(1);
    const float stopped = Bar().needle.completion;
    TapScreen();
    RunFor(0.5);
    // The pause has to hold the needle as well as the tap; the same tap after resuming gives the
    // one result.
    EXPECT_FLOAT_EQ(Bar().needle.completion, stopped);
    EXPECT_TRUE(results.empty());
    handler->ResumeEvent();
    RunFor(0.2);
    EXPECT_GT(Bar().needle.completion, stopped);
    TapScreen();
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(SlideBarQTETest, ListenersOfTheTargetHoldTapsBackUntilTheTutorialJudges) {
    Start(Slide());
    int reached = 0;
    auto connection = handler->currentQTE->ReachedSlideBarTarget.Subscribe([&] { ++reached; });
    TapScreen();
    EXPECT_TRUE(results.empty());
    // From the start of the bar the needle needs about two seconds to reach 0.5, so three are
    // enough.
    ASSERT_TRUE(RunUntil([&] { return reached > 0; }, 3));
    RunFrames(4);
    // One call in the frame that ended the wait and one in each of the four after it.
    EXPECT_EQ(reached, 5) << "raised on every frame at or past the target";
    handler->TutorialShowSuccess();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].WasSuccessful);
}

TEST_F(SlideBarQTETest, TheBackAndForthNeedleSweepsBetweenTheEnds) {
    const std::pair<float, float> cases[] = {
        {1.25f, 0.75f}, {2.25f, 0.25f}, {0.4f, 0.4f}, {1.0f, 1.0f}, {2.0f, 0.0f}};
    // Progress keeps growing and is folded back into the bar with a period of 2: 1.25 is 0.25 into
    // the way back and gives 0.75, and 2.25 is 0.25 into the next way out.
    for (const auto& [progress, needle] : cases)
        EXPECT_NEAR(Kestrune::QTE::BackFourthQTE::NeedleAt(progress), needle, 1e-5f) << progress;

    auto sweep = std::make_shared<Kestrune::QTE::BackFourthQTE>();
    sweep->speedMin = sweep->speedMax = 1.0f;
    sweep->fadeDelay = 0.1f;
    handler->DisplayEventScreen(ListOf({{sweep, true}}));
    TapScreen();  // while it fades in
    ASSERT_TRUE(RunUntilInteractive());
    EXPECT_TRUE(results.empty());
    // At one bar length per second, 1.5 seconds take the needle to the end and halfway back, near
    // 0.5.
    RunFor(1.5);
    EXPECT_GT(Bar().needle.completion, 0.3f);
    EXPECT_LT(Bar().needle.completion, 0.7f) << "on its way back";
    TapScreen();
    EXPECT_EQ(results.size(), 1u);
}

}  // namespace
