/*
 * Drives a bar with a slider and a fraction label through simulated frames and checks its fill,
 * its text and the order of its three events. The fixture's subscriptions append one word to a
 * shared list as each event fires. Most tests start a glide with UpdateDisplay, run frames until
 * Updating drops, then read the results, while UpdateDisplayQuick is checked with no frames run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "support/UIFixture.h"
#include "ui/widgets/BarDisplay.h"

using Kestrune::BarDisplay;

namespace {
class BarDisplayTest : public test::UIFixture {
protected:
    BarDisplayTest() {
        auto* object = AddWidget("XpBar");
        object->AddComponent<engine::ui::Slider>();
        bar = object->AddComponent<BarDisplay>();
        label = AddLabel("Fraction", "", object);
        bar->fractionLabel = label;
        connections.push_back(bar->EndOfBarReached.Subscribe([this] { events.push_back("end"); }));
        connections.push_back(bar->BarDepleted.Subscribe([this] { events.push_back("depleted"); }));
        connections.push_back(bar->BarUpdateComplete.Subscribe([this] { events.push_back("complete"); }));
    }
    // The limit makes a glide that never ends fail instead of hang. A failed ASSERT returns from
    // this helper only, so the calling test still runs its remaining checks.
    void Settle() {
        ASSERT_TRUE(RunUntil([this] { return !bar->Updating; }, 30));
    }

    BarDisplay* bar = nullptr;
    engine::ui::Label* label = nullptr;
    std::vector<std::string> events;
    std::vector<engine::Connection> connections;
};
}  // namespace

TEST_F(BarDisplayTest, FirstUpdateGlidesWithoutAWrap) {
    bar->UpdateDisplay(30, 100);
    RunFrames(10);
    EXPECT_GT(bar->SliderValue(), 0.0f);
    EXPECT_LT(bar->SliderValue(), 0.3f);
    Settle();
    EXPECT_FLOAT_EQ(bar->SliderValue(), 0.3f);
    EXPECT_EQ(label->Text(), "30/100");
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));  // it rose from its first frame
}

TEST_F(BarDisplayTest, AGrownMaximumFillsWrapsAndGlidesToTheNewValue) {
    bar->UpdateDisplay(90, 100);
    Settle();
    // Drops the "complete" of the first update, so the list below holds the events of the wrap
    // alone.
    events.clear();
    std::vector<std::string> labels;
    bar->UpdateDisplay(20, 150);
    ASSERT_TRUE(RunUntil([&] {
        // Sampling inside the polled condition keeps the texts that are gone once the glide ends.
        labels.push_back(label->Text());
        return !bar->Updating;
    }));
    EXPECT_EQ(events, (std::vector<std::string>{"end", "depleted", "complete"}));
    EXPECT_NEAR(bar->SliderValue(), 20.0f / 150.0f, 1e-6);
    EXPECT_EQ(label->Text(), "20/150");
    // While filling it counts out of the old maximum.
    EXPECT_NE(std::find(labels.begin(), labels.end(), "99/100"), labels.end());
}

TEST_F(BarDisplayTest, ValueAboveTheMaximumFillsTheBar) {
    bar->UpdateDisplay(120, 100);
    Settle();
    EXPECT_FLOAT_EQ(bar->SliderValue(), 1.0f);
    EXPECT_EQ(label->Text(), "100/100");
}

TEST_F(BarDisplayTest, ShrinkingMaximumDoesNotWrapAndLaterGrowthWrapsPastTheOldOne) {
    bar->UpdateDisplay(50, 100);
    Settle();
    bar->UpdateDisplay(10, 80);
    Settle();
    // 90 is above the last maximum, 80, but below the earlier 100, and gives no wrap; 120 passes
    // 100 and gives the one "end".
    bar->UpdateDisplay(10, 90);
    Settle();
    EXPECT_EQ(std::count(events.begin(), events.end(), "end"), 0);
    bar->UpdateDisplay(10, 120);
    Settle();
    EXPECT_EQ(std::count(events.begin(), events.end(), "end"), 1);
    EXPECT_EQ(label->Text(), "10/120");
}

TEST_F(BarDisplayTest, ZeroMaximumReadsAsAnEmptyBar) {
    bar->UpdateDisplay(5, 0);
    Settle();
    EXPECT_FLOAT_EQ(bar->SliderValue(), 0.0f);
    bar->UpdateDisplayQuick(5, 0);
    EXPECT_FALSE(std::isnan(bar->SliderValue()));
    EXPECT_EQ(label->Text(), "5/0");
}

TEST_F(BarDisplayTest, QuickUpdateSetsAtOnceAndLeavesTheGlideAlone) {
    bar->UpdateDisplayQuick(0, 50);
    EXPECT_EQ(events, (std::vector<std::string>{"depleted", "complete"}));
    // Only the text is rounded: 24.2 reads as 25, while the slider stays at 24.2 / 50.5, about
    // 0.479.
    bar->UpdateDisplayQuick(24.2f, 50.5f);
    EXPECT_NEAR(bar->SliderValue(), 24.2f / 50.5f, 1e-6);
    EXPECT_EQ(label->Text(), "25/50.5");  // value rounded up, maximum in its shortest form
    EXPECT_FALSE(bar->Updating);
}

TEST_F(BarDisplayTest, GlideRunsInGameTime) {
    bar->UpdateDisplay(50, 100);
    // At scale 0 the two seconds of frames move nothing, yet the glide stays pending and Updating
    // stays true.
    engine.SetTimeScale(0.0f);
    RunFor(2.0);
    EXPECT_FLOAT_EQ(bar->SliderValue(), 0.0f);
    EXPECT_TRUE(bar->Updating);
}
