/*
 * Drives the handler with scripted events in place of real ones and checks how it walks a list:
 * looping, stopping, pausing, drawing at random and cleaning up. A test builds events with Event,
 * hands them over in a list and asks for a result with ReportOnce; the event then reports a
 * success from its own Run. What the handler did is read back from the shared Counts and from
 * `results`, which the fixture fills. Frames have to be run between a request and its check, since
 * the handler works over time.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "qte/QTEHandler.h"
#include "qte/QuickTimeArgument.h"
#include "support/game/QuickTimeFixture.h"

namespace {

using Kestrune::QTE::QuickTimeEventScriptiable;

// Counts what the handler does with it, and reports a success whenever the test asks.
struct Counts {
    int fadeIns = 0;
    int fadeOuts = 0;
    int runs = 0;
    int setups = 0;
    // A one-shot request: Run clears it when it reports, so one request gives one result.
    bool reportNext = false;
};

// An event without bar, needle or taps. It holds its counts through a shared pointer, so a copy
// made by Clone adds to the same numbers that the test is reading.
class ScriptedEvent : public QuickTimeEventScriptiable {
public:
    explicit ScriptedEvent(std::shared_ptr<Counts> counts) : counts(std::move(counts)) {}
    std::shared_ptr<QuickTimeEventScriptiable> Clone() const override {
        return std::make_shared<ScriptedEvent>(*this);
    }
    const char* KindName() const override { return "Scripted"; }
    std::string Describe() const override { return name; }
    void Initialise(Kestrune::QTE::QTEHandler& handler) override {
        // The base goes first, so that interaction is open at the end whatever the base does with
        // the flag. `setups` therefore counts rounds: 1 for the first play and one more for each
        // repeat.
        QuickTimeEventScriptiable::Initialise(handler);
        allowEventInteraction = true;
        ++counts->setups;
    }
    void Run() override {
        ++counts->runs;
        // With interaction closed the request is kept, not dropped, and is met by a later Run once
        // it opens.
        if (!allowEventInteraction || !counts->reportNext) return;
        counts->reportNext = false;
        Report(1, 1, true);
    }
    engine::Routine FadeInEvent() override {
        ++counts->fadeIns;
        // Waits in real seconds, so the fade also ends while the time scale is 0.
        co_await engine::WaitRealSeconds(eventFadeInTime);
    }
    engine::Routine FadeOutEvent() override {
        ++counts->fadeOuts;
        // Makes the function a coroutine that finishes at once, so a fade out costs no time.
        co_return;
    }
    void PerformOnClickEventEffects(bool) override {}
    void AllowAgain() { allowEventInteraction = true; }

    std::shared_ptr<Counts> counts;
};

class QTEHandlerTest : public test::QuickTimeFixture {
protected:
    // `fadeDelay` is the wait between a result and what follows it; a test that wants to act
    // inside that wait passes a longer one.
    std::shared_ptr<ScriptedEvent> Event(const char* name, float fadeDelay = 0.5f) {
        auto event = std::make_shared<ScriptedEvent>(std::make_shared<Counts>());
        event->name = name;
        event->fadeDelay = fadeDelay;
        event->eventFadeInTime = 0.2f;
        return event;
    }
    void ReportOnce(const std::shared_ptr<Counts>& counts) {
        counts->reportNext = true;
        RunFrames(1);
    }
};

// The range is 0.3 to 1: 0.1 is raised to 0.3, 2.0 is lowered to 1.0, and values inside it are
// stored as given.
TEST_F(QTEHandlerTest, DifficultyIsClampedToItsRange) {
    EXPECT_FLOAT_EQ(handler->DifficultyPercent(), 1.0f);
    const std::pair<float, float> cases[] = {{0.1f, 0.3f}, {2.0f, 1.0f}, {0.5f, 0.5f}, {0.3f, 0.3f}};
    for (const auto& [set, stored] : cases) {
        handler->SetDifficulty(set);
        EXPECT_FLOAT_EQ(handler->DifficultyPercent(), stored) << set;
    }
}

TEST_F(QTEHandlerTest, ALoopingEntryRepeatsWithoutFadingUntilItsLoopIsStopped) {
    auto chase = Event("Chase");
    auto final = Event("Final");
    int started = 0;
    auto startedConnection = handler->EventStarted.Subscribe([&] { ++started; });
    handler->DisplayEventScreen(ListOf({{chase, true}, {final, false}}));
    for (int i = 0; i < 3; ++i) {
        ReportOnce(chase->counts);
        // The first play was setup 1, so after the report of round `i` the count must reach i + 2:
        // 2, 3 and then 4.
        ASSERT_TRUE(RunUntil([&] { return chase->counts->setups == i + 2; })) << i;
        EXPECT_EQ(handler->currentQTE->name, "Chase");
    }
    EXPECT_EQ(chase->counts->fadeIns, 1);
    EXPECT_EQ(chase->counts->setups, 4);
    EXPECT_EQ(handler->currentEventLoopCount, 4);
    EXPECT_EQ(started, 4);

    // The fourth chase has not reported, so the stop alone moves the list on. That leaves three
    // results from the chase and one from the final, the four checked at the end.
    handler->StopCurrentEventLoop();
    ASSERT_TRUE(RunUntil([&] { return handler->currentQTE && handler->currentQTE->name == "Final"; }));
    EXPECT_EQ(chase->counts->fadeOuts, 1);
    EXPECT_EQ(final->counts->fadeIns, 1);
    ReportOnce(final->counts);
    ASSERT_TRUE(RunUntil([&] { return !handler->IsPlaying(); }));
    EXPECT_EQ(final->counts->fadeOuts, 1);
    EXPECT_EQ(handler->eventDone.SubscriberCount(), 1u) << "only the test listens once the list is over";
    EXPECT_EQ(handler->currentQTE, nullptr);
    EXPECT_EQ(results.size(), 4u);
    EXPECT_EQ(handler->currentEventLoopCount, 0);
}

TEST_F(QTEHandlerTest, AStopDuringTheWaitAfterAResultEndsTheWaitAtOnce) {
    auto chase = Event("Chase", 5.0f);
    auto final = Event("Final");
    handler->DisplayEventScreen(ListOf({{chase, true}, {final, false}}));
    ReportOnce(chase->counts);
    // Far less than the five seconds of `fadeDelay`, so the chase is still current when the stop
    // comes. Two frames are then enough to reach the final, which shows that the rest of the wait
    // is cut off.
    RunFor(0.4);
    ASSERT_EQ(handler->currentQTE->name, "Chase") << "waiting its 5 s";
    handler->StopCurrentEventLoop();
    RunFrames(2);
    ASSERT_NE(handler->currentQTE, nullptr);
    EXPECT_EQ(handler->currentQTE->name, "Final");
}

TEST_F(QTEHandlerTest, TheWholeListPlaysInRealTimeWhileTheGameStandsStill) {
    // With game time frozen, a fade or wait measured in game time would hang the list and the
    // RunUntil calls would fail.
    engine.SetTimeScale(0);
    auto first = Event("First");
    auto second = Event("Second");
    handler->DisplayEventScreen(ListOf({{first, false}, {second, false}}));
    ReportOnce(first->counts);
    ASSERT_TRUE(RunUntil([&] { return handler->currentQTE && handler->currentQTE->name == "Second"; }));
    ReportOnce(second->counts);
    EXPECT_TRUE(RunUntil([&] { return !handler->IsPlaying(); }));
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(engine.Time().gameTime, 0);
}

TEST_F(QTEHandlerTest, ARandomDrawFromOneEntryPlaysItOnceWithoutLooping) {
    auto only = Event("Only");
    // The entry is marked as looping, yet a random draw plays it through once and ends.
    handler->StartRandomEventFromList(ListOf({{only, true}}));
    ReportOnce(only->counts);
    EXPECT_TRUE(RunUntil([&] { return !handler->IsPlaying(); }));
    EXPECT_EQ(only->counts->setups, 1);
    EXPECT_EQ(only->counts->fadeOuts, 1);
}

TEST_F(QTEHandlerTest, AnEmptyListEndsAtOnceOrGivesABlowItsFullScore) {
    handler->DisplayEventScreen(ListOf({}));
    RunFrames(2);
    EXPECT_FALSE(handler->IsPlaying());
    EXPECT_TRUE(results.empty());

    // A blow still needs a score to work with, so an empty list gives a result whose successes
    // equal its total. It comes in a later frame and not inside the call.
    handler->StartRandomEventFromList(ListOf({}));
    EXPECT_TRUE(results.empty()) << "the caller subscribes after it asks";
    RunFrames(2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FLOAT_EQ(results[0].Successes / results[0].Total, 1.0f);
    EXPECT_TRUE(log.HasSubstring("has no events"));
}

TEST_F(QTEHandlerTest, StopEventsImmediatelyLeavesNothingBehind) {
    auto chase = Event("Chase");
    handler->DisplayEventScreen(ListOf({{chase, true}}));
    ReportOnce(chase->counts);
    // This count, the leftover child and the pending loop stop are planted here so that the checks
    // below can tell whether they were cleared; the count has to fall back to 1, not 0.
    handler->currentSuccessfulLoopedEvents = 4;
    engine::CreateObject("Leftover", handler->DotParent.Get());
    handler->StopCurrentEventLoop();
    handler->StopEventsImmediately();
    // Taken after the stop, so a Run in the next three frames would raise the count past it.
    const int runs = chase->counts->runs;
    RunFrames(3);
    EXPECT_EQ(chase->counts->runs, runs);
    EXPECT_FALSE(handler->IsPlaying());
    EXPECT_EQ(handler->DotParent->transform.Children().size(), 0u);
    EXPECT_EQ(handler->currentSuccessfulLoopedEvents, 1);
    EXPECT_EQ(handler->currentEventLoopCount, 0);
    EXPECT_FALSE(handler->barComponents->Owner().ActiveSelf());
    EXPECT_FALSE(handler->proceed);

    // The next list starts from its first entry, not skipped by the stopped loop.
    auto next = Event("Next");
    handler->DisplayEventScreen(ListOf({{next, true}, {Event("After"), false}}));
    RunFor(1);
    EXPECT_EQ(handler->currentQTE->name, "Next");
    handler->StopEventsImmediately();  // harmless again
}

TEST_F(QTEHandlerTest, WhilePausedTheEventTakesNoTaps) {
    auto chase = Event("Chase");
    handler->DisplayEventScreen(ListOf({{chase, true}}));
    RunFrames(1);
    handler->PauseEvent();
    EXPECT_TRUE(handler->currentQTE->tutorialMode);
    // Opens interaction by hand, so that the empty results cannot be put down to a flag left
    // closed. The request made next stays pending through the pause, and the first frame after
    // resuming delivers it without a new one.
    static_cast<ScriptedEvent&>(*handler->currentQTE).AllowAgain();
    ReportOnce(chase->counts);
    RunFrames(3);
    EXPECT_TRUE(results.empty());
    handler->ResumeEvent();
    RunFrames(1);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(handler->currentQTE->tutorialMode) << "resuming keeps the tutorial mode";
}

TEST_F(QTEHandlerTest, SuccessPitchClimbsToItsCeiling) {
    auto event = Event("Pitch");
    // No list is played here, so the event is set up directly to tie it to the handler whose audio
    // source it changes.
    event->Initialise(*handler);
    event->eventEffects.pitchMax = 1.2f;
    const std::pair<float, float> cases[] = {{0.1f, 1.2f}, {0.05f, 1.15f}, {0.0f, 1.0f}};
    for (const auto& [increment, pitch] : cases) {
        event->eventEffects.pitchIncrement = increment;
        // The pitch is 1 plus three increments, up to `pitchMax`: 0.05 gives 1.15, while 0.1 would
        // give 1.3 and stops at 1.2.
        event->SetAudioPitch(3);
        EXPECT_FLOAT_EQ(handler->successAudio->pitch, pitch) << increment;
    }
}

}  // namespace
