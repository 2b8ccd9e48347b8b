/*
 * Checks that buttons held back by EnableAfterTutorial are released once the stored tutorial flag
 * is set, either by its poll during play or right at the start. The flag lives in the preference
 * store, so whether a test writes it before or after BuildGate decides which path runs. The last
 * test covers WolfEvoEventTutorialController, which must start its event even when that event is
 * already stored as complete.
 */
#include <gtest/gtest.h>

#include "TutorialTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "platform/PreferenceStores.h"
#include "support/EngineFixture.h"
#include "tutorial/steps/EnableAfterTutorial.h"
#include "tutorial/steps/TutorialEvent.h"
#include "ui/widgets/ButtonChecks.h"

namespace {

using namespace Kestrune;

class EnableAfterTutorialTest : public test::EngineFixture {
protected:
    // The preferences outlive a single fixture object, so they are cleared on both sides to keep
    // flags from passing between tests.
    EnableAfterTutorialTest() { platform::Prefs::ResetInMemory(); }
    ~EnableAfterTutorialTest() override { platform::Prefs::ResetInMemory(); }

    void BuildGate() {
        Build([&] {
            button = Create("Shop")->AddComponent<ButtonChecks>();
            button->disableButton = true;
            button->Owner().SetActive(false);
            Create("Gate")->AddComponent<EnableAfterTutorial>()->uiElementsToEnable.emplace_back(button);
        });
        RunFrames(1);
    }
    // Both halves of the gate must be undone: the disable flag cleared and the object active.
    bool Released() const { return !button->disableButton && button->Owner().ActiveSelf(); }

    ButtonChecks* button = nullptr;
};

TEST_F(EnableAfterTutorialTest, GatedButtonsComeOnWithinTwoSecondsOfGameTimeAfterTheTutorial) {
    BuildGate();
    RunFor(5);
    EXPECT_FALSE(Released());
    // Stopped game time holds the poll back.
    platform::Prefs::Second().SetBool("TutorialIsComplete", true);
    engine::Time::SetTimeScale(0);
    // Three seconds is longer than the two-second limit checked below, so a poll that ignored the
    // time scale would show up here.
    RunFor(3);
    EXPECT_FALSE(Released());
    engine::Time::SetTimeScale(1);
    EXPECT_TRUE(RunUntil([&] { return Released(); }, 2.01));
}

TEST_F(EnableAfterTutorialTest, ACompleteTutorialReleasesTheButtonsAtTheStart) {
    // The flag must be stored before the gate is built, since BuildGate runs just one frame and
    // leaves no time for a later poll.
    platform::Prefs::Second().SetBool("TutorialIsComplete", true);
    BuildGate();
    EXPECT_TRUE(Released());
}

TEST_F(EnableAfterTutorialTest, TheEvolutionControllerStartsAnEventCompletedEarlier) {
    TutorialEvent* event = nullptr;
    test::ScriptFrame* frame = nullptr;
    auto step = std::make_shared<test::ManualStep>();
    // Marks the event as complete before it exists; the frame and its step must still run once
    // each.
    platform::Prefs::Second().SetBool("_evo_tutorial_isComplete", true);
    Build([&] {
        event = Create("Evo")->AddComponent<TutorialEvent>();
        event->uniqueEventName = "evo";
        frame = Create("Frame0", &event->Owner())->AddComponent<test::ScriptFrame>();
        frame->script = [step] { return std::vector<std::shared_ptr<IProcess>>{step}; };
        event->tutorialEventFrames.emplace_back(frame);
        event->cleanupFrame = Create("Cleanup", &event->Owner())->AddComponent<test::ScriptFrame>();
        Create("EvoTutorial")->AddComponent<WolfEvoEventTutorialController>()->tutorialEvent = event;
    });
    RunFrames(1);
    EXPECT_EQ(frame->starts, 1);
    EXPECT_EQ(step->plays, 1);
}

}  // namespace
