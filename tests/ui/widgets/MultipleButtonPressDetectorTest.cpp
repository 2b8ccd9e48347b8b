/*
 * Clicks a button at set intervals and counts how often the detector reports a burst of three.
 * Press runs frames between its clicks, so the gap decides whether they all fall into one window.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/widgets/MultipleButtonPressDetector.h"

namespace {

using Kestrune::MultipleButtonPressDetector;

class MultipleButtonPressDetectorTest : public test::EngineFixture {
protected:
    MultipleButtonPressDetectorTest() {
        Build([&] {
            engine::GameObject* object = Create("Button");
            button = object->AddComponent<engine::ui::Button>();
            detector = object->AddComponent<MultipleButtonPressDetector>();
            detector->uiButton = button;
        });
        connection = detector->MultipleClicksDetected.Subscribe([this] { ++detected; });
    }

    // Presses the button `count` times, `gapSeconds` of frames apart.
    void Press(int count, double gapSeconds) {
        for (int i = 0; i < count; ++i) {
            // Time runs only between presses: three presses 0.2 s apart span 0.4 s, and the call
            // returns right at the last click.
            if (i > 0) RunFor(gapSeconds);
            button->Click();
        }
    }

    engine::ui::Button* button = nullptr;
    MultipleButtonPressDetector* detector = nullptr;
    engine::Connection connection;
    int detected = 0;
};

TEST_F(MultipleButtonPressDetectorTest, ThreePressesInTheWindowGiveOneEventAndAFourthNone) {
    Press(3, 0.2);
    EXPECT_EQ(detected, 1);
    RunFor(0.05);
    button->Click();
    EXPECT_EQ(detected, 1);
    // The window closes; three more quick presses count again.
    RunFor(1.0);
    Press(3, 0.1);
    EXPECT_EQ(detected, 2);
}

TEST_F(MultipleButtonPressDetectorTest, PressesSpreadOverMoreThanTheWindowGiveNone) {
    // Two gaps of 0.3 s put the third press 0.6 s after the first, too late to count with it.
    Press(3, 0.3);
    EXPECT_EQ(detected, 0);
}

TEST_F(MultipleButtonPressDetectorTest, WindowCountsRealTimeSoItClosesWhileTheGameIsPaused) {
    engine.SetTimeScale(0);
    Press(2, 0.1);
    RunFor(0.6);
    // About 0.7 s after the first press this click opens a new window. The two presses below join
    // it, making three within 0.2 s.
    button->Click();
    EXPECT_EQ(detected, 0);
    RunFor(0.1);
    Press(2, 0.1);
    EXPECT_EQ(detected, 1);
}

}  // namespace
