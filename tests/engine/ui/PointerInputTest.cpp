/*
 * Checks a simulated finger in two ways: the down, held and up flags that change with frames, and
 * the notices sent to widgets as soon as Press, MoveTo or Release is called. The flag tests
 * therefore step the engine before reading, while the widget tests can check right after the call.
 * A press picks the object that hears the rest of the gesture, and a move in between turns the
 * gesture into a drag that no longer taps.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/PressTrigger.h"
#include "engine/ui/UIInput.h"

namespace {

using engine::ui::PointerInput;

// Groups the three flags so that one comparison checks them together, including those expected to
// be false.
struct FrameState {
    bool down, held, up;
    bool operator==(const FrameState&) const = default;
};

FrameState Now() {
    return {PointerInput::WentDown(), PointerInput::Held(), PointerInput::WentUp()};
}

// Writes down every pointer notice its object hears.
class Recorder : public engine::Component, public engine::ui::PointerHandler {
public:
    // Each notice adds its word and a space to one string, so a single comparison checks both
    // which notices came and in what order.
    void OnTap(const engine::ui::PointerEvent&) override { heard += "tap "; }
    void OnPress(bool down, const engine::ui::PointerEvent&) override { heard += down ? "down " : "up "; }
    void OnDragStart(const engine::ui::PointerEvent&) override { heard += "start "; }
    void OnDrag(const engine::ui::PointerEvent& event) override {
        // The cast drops fractions, which keeps the text short; the drags in these tests move by
        // whole units.
        heard += "drag(" + std::to_string(static_cast<int>(event.delta.x)) + "," +
                 std::to_string(static_cast<int>(event.delta.y)) + ") ";
    }
    void OnDragEnd(const engine::ui::PointerEvent&) override { heard += "end "; }
    std::string heard;
};

class PointerInputTest : public test::UIFixture {
protected:
    // A widget at (100, 100) whose press trigger counts.
    engine::GameObject* AddPressable(int& presses) {
        engine::GameObject* object = AddWidget("Pad", nullptr, {100, 100}, {50, 50});
        object->AddComponent<engine::ui::BoxCollider>();
        // The caller's counter is captured by reference, so it must outlive the clicks that the
        // test sends.
        object->AddComponent<engine::ui::PressTrigger>()->onPress.Add([&presses] { ++presses; });
        return object;
    }
};

TEST_F(PointerInputTest, APressHeldOverSeveralFramesIsOneDown) {
    EXPECT_EQ(Now(), (FrameState{false, false, false}));
    PointerInput::Press({5, 6});
    RunFrames(1);
    EXPECT_EQ(Now(), (FrameState{true, true, false}));
    EXPECT_EQ(PointerInput::Position(), engine::Vector2(5, 6));
    // After three more frames the finger is still held, but the down flag belonged to the first of
    // them alone.
    RunFrames(3);
    EXPECT_EQ(Now(), (FrameState{false, true, false}));
    PointerInput::Release();
    RunFrames(1);
    EXPECT_EQ(Now(), (FrameState{false, false, true}));
    RunFrames(1);
    EXPECT_EQ(Now(), (FrameState{false, false, false}));
}

TEST_F(PointerInputTest, ATapIsADownAndAnUpOfTheNextFrameOnly) {
    TapPoint({300, 300});  // on nothing: still a finger on the screen
    EXPECT_FALSE(PointerInput::WentDown()) << "not before the frame's input step";
    RunFrames(1);
    // Both edges fall in the same frame, and held is false because the finger is already up again.
    EXPECT_EQ(Now(), (FrameState{true, false, true}));
    RunFrames(1);
    EXPECT_EQ(Now(), (FrameState{false, false, false}));
}

TEST_F(PointerInputTest, APressReachesTheWidgetAtOnceAndItsReleaseDoesNotCountAgain) {
    int presses = 0;
    AddPressable(presses);
    RunFrames(1);
    // The pad covers 75 to 125 on both axes, so (110, 95) is inside it. The count is checked
    // before another frame runs, which shows that the notice does not wait for one.
    PointerInput::Press({110, 95});
    EXPECT_EQ(presses, 1);
    RunFrames(5);
    PointerInput::Release();
    RunFrames(1);
    EXPECT_EQ(presses, 1);
    ASSERT_TRUE(TapPath("Pad"));
    EXPECT_EQ(presses, 2) << "a tap by path is a press";
}

TEST_F(PointerInputTest, APressOutsideEveryWidgetReachesNone) {
    int presses = 0;
    AddPressable(presses);
    RunFrames(1);
    PointerInput::Press({200, 200});
    PointerInput::Release();
    EXPECT_EQ(presses, 0);
}

TEST_F(PointerInputTest, AReleaseOverThePressedButtonClicksIt) {
    engine::ui::Button* button = AddButton("Ok", "OK", nullptr, {400, 300}, {80, 40});
    int clicks = 0;
    button->onClick.Add([&clicks] { ++clicks; });
    RunFrames(1);
    PointerInput::Press({400, 300});
    EXPECT_EQ(clicks, 0) << "a button answers the release";
    PointerInput::Release();
    EXPECT_EQ(clicks, 1);
    PointerInput::Release();  // not down: nothing
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputTest, PressesOnNoWidgetReachTheWorldAndAStillReleaseThereTapsIt) {
    Recorder* world = Create("World")->AddComponent<Recorder>();
    engine::ui::UIInput::SetFallThrough(&world->Owner());
    int presses = 0;
    AddPressable(presses);
    RunFrames(1);
    PointerInput::Press({400, 400});
    RunFrames(2);
    PointerInput::Release();
    // The tap arrives between the down and the up, so a handler hears it before the release.
    EXPECT_EQ(world->heard, "down tap up ");
    world->heard.clear();
    PointerInput::Press({400, 400});
    // The world object took the press, so it also gets the drag and the release although the
    // finger ends over the pad. The delta is 100 - 400 = -300 on both axes.
    PointerInput::MoveTo({100, 100});  // slid onto the pad: no tap of the world
    PointerInput::Release();
    EXPECT_EQ(world->heard, "down start drag(-300,-300) end up ");
    EXPECT_EQ(presses, 0);
    // Takes back the fall-through set above, so touches on no widget stop going to this object.
    engine::ui::UIInput::SetFallThrough(nullptr);
}

TEST_F(PointerInputTest, AHeldFingerDragsWhatItPressedAcrossFramesAndADragIsNoTap) {
    engine::ui::Button* button = AddButton("Ok", "OK", nullptr, {400, 300}, {80, 40});
    Recorder* recorder = button->Owner().AddComponent<Recorder>();
    int clicks = 0;
    button->onClick.Add([&clicks] { ++clicks; });
    RunFrames(1);
    EXPECT_FALSE(PointerInput::MoveTo({10, 10})) << "no finger down";
    PointerInput::Press({400, 300});
    ASSERT_TRUE(PointerInput::MoveTo({410, 300}));
    RunFrames(1);
    // Deltas count from the previous point, not from the press: 410 - 400 = 10, then 405 - 410 =
    // -5. The frame in between does not end the drag or start a second one.
    ASSERT_TRUE(PointerInput::MoveTo({405, 300}));
    EXPECT_EQ(PointerInput::Position(), engine::Vector2(405, 300));
    PointerInput::Release();
    EXPECT_EQ(recorder->heard, "down start drag(10,0) drag(-5,0) end up ");
    // The release at (405, 300) is still over the button, which covers x 360 to 440, so it is the
    // drag that prevents the click.
    EXPECT_EQ(clicks, 0);
}

}  // namespace
