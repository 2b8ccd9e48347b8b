/*
 * Checks what a press of the back key, sent as Escape, does to the marked buttons: the available
 * ones are all pressed, or the first that ignores the others is pressed alone, and the game quits
 * if none is available. The fixture replaces quitting with a counter and records button names, so
 * a test builds its buttons, runs a frame, presses and compares. The last test covers a component
 * that quits without asking the buttons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/AndroidBackButton.h"
#include "core/util/AndroidBackEventManager.h"
#include "core/util/Application.h"
#include "core/util/QuitOnEscapeOrBack.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyInput.h"
#include "support/UIFixture.h"

using namespace Kestrune;

namespace {

class AndroidBackEventManagerTest : public test::UIFixture {
protected:
    AndroidBackEventManagerTest() {
        // Key presses are kept per engine address and frame, and an earlier test's engine may have had this
        // address: each test starts later than the one before ended, so a press it left goes off here,
        // before anything listens.
        static int fixtures = 0;
        // The first test runs 50 frames here, the second 100, the third 150. This has to come
        // before the manager is created, or it could hear a leftover press.
        RunFrames(WARM_UP_FRAMES * ++fixtures);
        Application::SetQuitHandler([this] { ++quits; });
        manager = Create("BackKey")->AddComponent<AndroidBackEventManager>();
    }
    // The quit handler captures this fixture, so it has to be removed here. The platform flag is
    // shared between tests too, and some of them switch it off.
    ~AndroidBackEventManagerTest() override {
        Application::SetQuitHandler(nullptr);
        Application::SetRunsOnAndroid(true);
    }

    // A button marked for the back key that records its presses under its name.
    engine::ui::Button* BackButton(const std::string& name, bool ignoreOthers = false,
                                   engine::GameObject* parent = nullptr) {
        engine::ui::Button* button = AddButton(name, name, parent);
        button->onClick.Add([this, name] { pressed.push_back(name); });
        button->Owner().AddComponent<AndroidBackButton>()->ignoreOtherButtons = ignoreOthers;
        return button;
    }
    void PressBack() {
        engine::ui::KeyInput::Press(engine::ui::Key::Escape);
        RunFrames(1);
    }

    static constexpr int WARM_UP_FRAMES = 50;

    AndroidBackEventManager* manager = nullptr;
    std::vector<std::string> pressed;
    int quits = 0;
};

TEST_F(AndroidBackEventManagerTest, EveryAvailableButtonIsPressedInRegistrationOrder) {
    BackButton("A");
    BackButton("B");
    RunFrames(1);
    PressBack();
    EXPECT_EQ(pressed, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(log.Has(AndroidBackEventManager::BACK_PRESSED_LOG));
    // Only the frame in which the key went down counts.
    RunFrames(2);
    EXPECT_EQ(pressed.size(), 2u);
}

TEST_F(AndroidBackEventManagerTest, TheFirstAvailableButtonThatIgnoresOthersIsPressedAlone) {
    BackButton("Before");
    // It comes first among those that ignore the others, but it is hidden and gets skipped, so
    // First wins over Second.
    BackButton("HiddenIgnorer", true)->Owner().SetActive(false);
    BackButton("First", true);
    BackButton("Second", true);
    BackButton("After");
    RunFrames(1);
    PressBack();
    EXPECT_EQ(pressed, (std::vector<std::string>{"First"}));
    EXPECT_EQ(quits, 0);
}

TEST_F(AndroidBackEventManagerTest, WithOnlyHiddenDisabledOrDestroyedButtonsTheGameQuits) {
    engine::GameObject* folded = AddWidget("Folded");
    BackButton("InFoldedPanel", false, folded);
    // The button's own object stays active; its parent hides it.
    folded->SetActive(false);
    BackButton("Disabled")->SetIsEnabled(false);
    // Were it still counted after its destruction, this button would be pressed alone and the game
    // would not quit.
    engine::ui::Button* gone = BackButton("Destroyed", true);
    RunFrames(1);
    engine::Destroy(&gone->Owner());
    RunFrames(1);
    PressBack();
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(quits, 1);
}

TEST_F(AndroidBackEventManagerTest, OffAndroidTheManagerStopsForGood) {
    Application::SetRunsOnAndroid(false);
    BackButton("A");
    RunFrames(1);
    // The manager switched itself off during that frame. Setting the flag back does not wake it,
    // so the press neither clicks nor quits.
    EXPECT_FALSE(manager->Enabled());
    Application::SetRunsOnAndroid(true);
    PressBack();
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(quits, 0);
}

TEST_F(AndroidBackEventManagerTest, QuitOnEscapeOrBackQuitsAtOnceOnEveryPlatform) {
    Application::SetRunsOnAndroid(false);
    Create("Quitter")->AddComponent<QuitOnEscapeOrBack>();
    BackButton("A");
    RunFrames(2);
    EXPECT_EQ(quits, 0);
    PressBack();
    // The manager is off on this platform, so the single quit comes from the other component.
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(pressed.empty());
}

}  // namespace
