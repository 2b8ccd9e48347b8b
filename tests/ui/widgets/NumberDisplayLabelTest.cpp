/*
 * Checks a label that counts from one number to another, taking longer for a larger relative
 * change and firing one event when a count starts and one when it stops. The fixture begins at 100
 * and tallies both events. Tests start a count, step frames while isLerping holds, then read the
 * label.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "support/UIFixture.h"
#include "ui/widgets/NumberDisplayLabel.h"

using Kestrune::NumberDisplayLabel;

namespace {
class NumberDisplayLabelTest : public test::UIFixture {
protected:
    NumberDisplayLabelTest() {
        label = AddLabel("Gold", "");
        counter = label->Owner().AddComponent<NumberDisplayLabel>();
        counter->Initialize(100);
        started = counter->StartedLerping.Subscribe([this] { ++starts; });
        stopped = counter->StoppedLerping.Subscribe([this] { ++stops; });
        RunFrames(1);
    }
    // Seconds of frames until the count ends.
    double TimeToFinish() {
        int frames = 0;
        // The cap on frames ends the loop if the count never does; the result is exact to one
        // frame only.
        while (counter->isLerping && frames < 10000) {
            RunFrames(1);
            ++frames;
        }
        return frames * kStep;
    }

    engine::ui::Label* label = nullptr;
    NumberDisplayLabel* counter = nullptr;
    int starts = 0;
    int stops = 0;
    engine::Connection started;
    engine::Connection stopped;
};
}  // namespace

TEST_F(NumberDisplayLabelTest, CountTakesLongerTheLargerTheRelativeChange) {
    struct Case {
        int from;
        int to;
        double seconds;
    };
    // The seconds fit five times the relative change, held between 0.5 and 5: 50/100 gives 2.5,
    // 900/100 would give 45 and is cut to 5, 1/100 would give 0.05 and is raised to 0.5. From 0
    // there is no ratio, and the count takes the full 5.
    const Case cases[] = {{100, 150, 2.5}, {100, 1000, 5.0}, {100, 101, 0.5}, {0, 50, 5.0}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(counter->CountDuration(c.from, c.to), c.seconds) << c.from << "->" << c.to;
        counter->UpdateDisplay(c.from, c.to, false);
        EXPECT_TRUE(counter->isLerping);
        EXPECT_NEAR(TimeToFinish(), c.seconds, 2 * kStep) << c.from << "->" << c.to;
        EXPECT_EQ(label->Text(), std::to_string(c.to));
    }
    EXPECT_EQ(starts, 4);
    EXPECT_EQ(stops, 4);
    // Down counts take as long; truncation lands on the target a little early.
    EXPECT_FLOAT_EQ(counter->CountDuration(100, 50), 2.5f);
}

TEST_F(NumberDisplayLabelTest, CountShowsTruncatedStepsOnTheWay) {
    counter->UpdateDisplay(100, 150, false);
    // One second of 2.5 is 40 percent of the way, so about 120; the range allows for frame steps
    // and truncation.
    RunFor(1.0);
    const int shown = std::stoi(label->Text());
    EXPECT_GE(shown, 119);
    EXPECT_LE(shown, 121);
    EXPECT_EQ(counter->ShownValue(), shown);
}

TEST_F(NumberDisplayLabelTest, ASecondCountStopsTheFirst) {
    counter->UpdateDisplay(100, 1000, false);
    RunFor(1.0);
    // The stop of the first count and the start of the second both fire within this call, before
    // another frame runs.
    counter->UpdateDisplay(counter->ShownValue(), 200, false);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(starts, 2);
    TimeToFinish();
    // Outlasts the 5 s of the first count, which would overwrite the 200 or add a stop if it were
    // still alive.
    RunFor(6.0);
    EXPECT_EQ(label->Text(), "200");
    EXPECT_EQ(stops, 2);
}

TEST_F(NumberDisplayLabelTest, IncrementAddsToWhatTheCountOwes) {
    counter->IncrementDisplayOfCurrentValue(50, true);
    EXPECT_EQ(label->Text(), "150");
    counter->IncrementDisplayOfCurrentValue(100, false);
    RunFor(0.5);
    // The 10 goes on top of the target 250, not the number shown at this moment, so the count ends
    // at 260.
    counter->IncrementDisplayOfCurrentValue(10, false);
    TimeToFinish();
    EXPECT_EQ(label->Text(), "260");
}

TEST_F(NumberDisplayLabelTest, DisablingMidCountShowsTheTarget) {
    counter->UpdateDisplay(100, 1000, false);
    RunFor(1.0);
    // Disabling finishes the count at its target and fires the stop event; the label does not
    // freeze at a number in between.
    label->Owner().SetActive(false);
    EXPECT_EQ(label->Text(), "1000");
    EXPECT_FALSE(counter->isLerping);
    EXPECT_EQ(stops, 1);
}

TEST_F(NumberDisplayLabelTest, InactiveOrInstantShowsTheNewValueAtOnce) {
    counter->UpdateDisplay(100, 300, true);
    EXPECT_EQ(label->Text(), "300");
    EXPECT_EQ(counter->toValue, 300);
    label->Owner().SetActive(false);
    // A count is asked for, but an inactive label jumps straight to 500 and fires no start event.
    counter->UpdateDisplay(300, 500, false);
    EXPECT_EQ(label->Text(), "500");
    EXPECT_EQ(counter->toValue, 300);  // the ends are only taken while shown
    EXPECT_EQ(starts, 0);
}
