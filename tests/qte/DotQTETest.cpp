/*
 * Runs dot events through the quick-time handler and checks how presses, timeouts, difficulty and
 * early wins turn into reported results. Most tests build a dot event, hand it to the handler and
 * run time until dots appear or a result arrives, pressing at a dot's position through the pointer
 * input. The ring dot is tested by itself, without an event running.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/ui/PointerInput.h"
#include "qte/DotHandler.h"
#include "qte/DotQTE.h"
#include "qte/QTEAssetLibrary.h"
#include "qte/QuickTimeEvent.h"
#include "support/game/QuickTimeFixture.h"

namespace {

using Kestrune::QTE::DotHandler;
using Kestrune::QTE::DotQTE;

class DotQTETest : public test::QuickTimeFixture {
protected:
    // Defaults are a dot every 0.3 seconds, each with a despawn time of 1. Tests change single
    // fields on the returned event before handing it over.
    static std::shared_ptr<DotQTE> Dots(int amount, int goal, const char* dotTemplate = "QTEDot") {
        auto dots = std::make_shared<DotQTE>();
        dots->name = "Dots";
        dots->amountToSpawn = amount;
        dots->goal = goal;
        dots->delayBetweenDots = 0.3f;
        dots->despawnTime = 1;
        dots->baseAdditionalTime = 1;
        dots->DotTemplate = dotTemplate;
        return dots;
    }
    // The cast is unchecked, so this may be used only while the handler's current event is a dot
    // event.
    DotQTE& Running() { return static_cast<DotQTE&>(*handler->currentQTE); }
    // The newest living dot.
    DotHandler* Newest() {
        auto& dots = Running().dots;
        // Dots are added at the back of the list. With none alive this gives null, which callers
        // must check.
        return dots.empty() ? nullptr : dots.back().Get();
    }
    void Press(const DotHandler& dot) {
        const engine::Vector3 at = dot.OwnerTransform().Position();
        engine::ui::PointerInput::Press({at.x, at.y});
        engine::ui::PointerInput::Release();
    }
};

TEST_F(DotQTETest, ThreePressedOfFiveReportThreeOfFiveOnceTheLastIsGone) {
    handler->DisplayEventScreen(ListOf({{Dots(5, 3), false}}));
    int pressed = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Presses a dot only once it has grown to almost full size, and stops after three so
            // that the other two time out.
            if (Newest() && pressed < 3 && Newest()->OwnerTransform().LocalScale().x > 0.99f) {
                Press(*Newest());
                ++pressed;
            }
            return !results.empty();
        },
        10));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Successes, 3);
    EXPECT_EQ(results[0].Total, 5);
    EXPECT_TRUE(results[0].WasSuccessful);
    EXPECT_TRUE(Running().dots.empty());
    // Runs on for another second to show that the result is not reported twice.
    RunFor(1);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(DotQTETest, APressOutsideEveryDotIsNoDotPress) {
    handler->DisplayEventScreen(ListOf({{Dots(1, 1), false}}));
    ASSERT_TRUE(RunUntil([&] { return Newest() != nullptr; }));
    RunFor(0.3);
    const engine::Vector3 at = Newest()->OwnerTransform().Position();
    // 200 units off on both axes, well clear of the only dot.
    engine::ui::PointerInput::Press({at.x + 200, at.y + 200});
    engine::ui::PointerInput::Release();
    EXPECT_EQ(Running().dotsClicked, 0);
    EXPECT_EQ(Running().dots.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 5)) << "it times out instead";
    EXPECT_FALSE(results[0].WasSuccessful);
}

TEST_F(DotQTETest, ADotLivesLongerAtLowerDifficultyAndForEverInTutorialMode) {
    handler->SetDifficulty(0.3f);
    auto dots = Dots(1, 1);
    dots->despawnTime = 2;
    handler->DisplayEventScreen(ListOf({{dots, false}}));
    ASSERT_TRUE(RunUntil([&] { return Newest() != nullptr; }));
    // The 2 seconds grow by 0.7, which is the additional time of 1 scaled by 1 - 0.3.
    EXPECT_NEAR(Newest()->despawnTime, 2.7f, 1e-5f);
    handler->StopEventsImmediately();

    handler->DisplayEventScreen(ListOf({{Dots(1, 1), false}}));
    // Pausing and resuming puts the event in tutorial mode, so its dot outlives its normal time of
    // 1 second by far.
    handler->PauseEvent();
    handler->ResumeEvent();
    ASSERT_TRUE(RunUntil([&] { return Newest() != nullptr; }));
    RunFor(30);
    EXPECT_EQ(Running().dots.size(), 1u);
    EXPECT_TRUE(results.empty());
    handler->StopEventsImmediately();
    // One frame lets the destroyed dots leave their parent before its children are counted.
    RunFrames(1);
    EXPECT_EQ(handler->DotParent->transform.Children().size(), 0u);
}

TEST_F(DotQTETest, WinningImmediatelyReportsOncePerRun) {
    auto dots = Dots(4, 1);
    // The goal of 1 is met by the first press, so the result is reported then. Two further presses
    // must neither report again nor raise its count of 1.
    dots->winImmediately = true;
    dots->fadeDelay = 5;  // the event stays while the later dots are pressed
    handler->DisplayEventScreen(ListOf({{dots, false}}));
    ASSERT_TRUE(RunUntil(
        [&] {
            if (Newest() && Newest()->OwnerTransform().LocalScale().x > 0.99f) Press(*Newest());
            return Running().dotsClicked >= 3;
        },
        10));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Successes, 1);
    EXPECT_TRUE(results[0].WasSuccessful);
}

TEST_F(DotQTETest, ARingDotCountsOnlyNearItsPerfectMoment) {
    // The perfect moment is 1.5 - 0.3 = 1.2 seconds after the start, and 0.1 either side counts,
    // so 1.1 to 1.3 succeeds. 1.05 and 1.35 each miss by 0.05.
    auto ring = std::make_shared<Kestrune::QTE::QuickTimeEvent>();
    ring->despawnTime = 1.5f;
    ring->timeToPerfect = 0.3f;
    ring->successDeltaInSeconds = 0.1f;
    struct Case {
        double pressedAfter;
        bool succeeds;
    };
    for (const Case& c : {Case{1.2, true}, Case{1.05, false}, Case{1.35, false}, Case{0.2, false}}) {
        engine::GameObject* object = engine::Prefabs::Instantiate("QTERingDot", handler->DotParent.Get());
        auto* dot = object->GetComponent<DotHandler>();
        dot->QTE = ring;
        RunFrames(1);  // begins
        RunFor(c.pressedAfter);
        EXPECT_EQ(dot->Succeed(), c.succeeds) << c.pressedAfter;
        engine::Destroy(object);
    }
}

}  // namespace

namespace {

TEST_F(DotQTETest, DestroyingTheHandlerMidEventLeavesNothingRunning) {
    handler->DisplayEventScreen(ListOf({{Dots(5, 3), true}}));
    // Waits for two of five dots, so that there are both living dots and dots still to come when
    // the handler is destroyed.
    ASSERT_TRUE(RunUntil([&] { return Running().dots.size() >= 2; }));
    engine::Destroy(&handler->Owner());
    RunFor(3);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(engine.Find("Dot1"), nullptr);
}

}  // namespace
