/*
 * Plays a fill bar event through the fixture's handler and checks that a run ends in exactly one
 * result, a failure when the time runs out and a success when quick taps fill the bar.
 */
#include <gtest/gtest.h>

#include "engine/ui/Sprite.h"
#include "qte/FillBarQTE.h"
#include "support/game/QuickTimeFixture.h"

namespace {

using Kestrune::QTE::FillBarQTE;

class FillBarQTETest : public test::QuickTimeFixture {
protected:
    static std::shared_ptr<FillBarQTE> Fill() {
        auto fill = std::make_shared<FillBarQTE>();
        fill->duration = 1;
        fill->forcePerClick = 1.5f;
        fill->decay = 1;
        return fill;
    }
};

TEST_F(FillBarQTETest, TheFillWidthIsWholeUnits) {
    // The fraction is cut off, not rounded: half of 101 is 50.5 and gives 50, and 0.999 of 600 is
    // 599.4 and gives 599.
    EXPECT_EQ(FillBarQTE::FillWidth(0.5f, 101), 50);
    EXPECT_EQ(FillBarQTE::FillWidth(1, 600), 600);
    EXPECT_EQ(FillBarQTE::FillWidth(0.999f, 600), 599);
}

TEST_F(FillBarQTETest, AnUnfilledBarFailsOnceWhenTheTimeIsUp) {
    auto fill = Fill();
    fill->forcePerClick = 0.8f;  // one tap fills a third
    handler->DisplayEventScreen(ListOf({{fill, false}}));
    ASSERT_TRUE(RunUntilInteractive());
    TapScreen();
    RunFor(0.2);
    const float width = Bar().fillBar.sprite->Width();
    EXPECT_GT(width, 0);
    EXPECT_EQ(width, static_cast<float>(static_cast<int>(width)));
    // Outlasts the one-second duration, so a second report would show up in the count.
    RunFor(2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Successes, 0);
    EXPECT_EQ(results[0].Total, 1);
    EXPECT_FALSE(results[0].WasSuccessful);
}

TEST_F(FillBarQTETest, AFilledBarSucceedsOnce) {
    handler->DisplayEventScreen(ListOf({{Fill(), false}}));
    ASSERT_TRUE(RunUntilInteractive());
    // Stops tapping at the first result, with ten taps as the limit.
    for (int i = 0; i < 10 && results.empty(); ++i) {
        TapScreen();
        RunFor(0.05);
    }
    RunFor(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].WasSuccessful);
    EXPECT_EQ(results[0].Successes, 1);
}

}  // namespace
