/*
 * Drives a DialogueUI with two boxes built in code and checks which side shows a line, how taps
 * and set times move the conversation on, and what a stop leaves behind. The fixture builds the
 * boxes, closes them and counts ConversationFinished, while Lines makes numbered texts that BoxOf
 * looks for on the screen. Input goes in through Tap, and the clock moves through RunFor and
 * RunFrames, so the result of a check depends on how much time the test has let pass before it.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/TypewriterEffect.h"
#include "support/EngineFixture.h"
#include "tutorial/dialogue/Character.h"
#include "tutorial/dialogue/DialogueDisplayer.h"
#include "tutorial/dialogue/DialogueUI.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace {

using Kestrune::DialogueDisplayer;
using Kestrune::DialogueUI;
using Kestrune::Dialogue::Character;
using Kestrune::Dialogue::Conversation;
using Kestrune::Dialogue::DialogueLine;

// Conversation lines are built from the addresses of these two, so they sit at namespace scope and
// outlast the conversations. Two lines have the same speaker when they hold the same pointer.
const Character kA{"Midnight", "char_midnight"};
const Character kB{"Boomer", "char_boomer"};

class DialogueUITest : public test::EngineFixture {
protected:
    DialogueUITest() {
        Build([&] {
            auto* root = Create("DialogueUI");
            ui = root->AddComponent<DialogueUI>();
            ui->leftDialogue = MakeBox("Left", root);
            ui->rightDialogue = MakeBox("Right", root);
        });
        // Closes both boxes before the first conversation. The front child is the Text object,
        // which MakeBox creates before Name, so swapping those two would close the wrong child
        // here and mislead the check in the stop test.
        ui->leftDialogue->Owner().transform.Children().front()->Owner().SetActive(false);
        ui->rightDialogue->Owner().transform.Children().front()->Owner().SetActive(false);
        finished = ui->ConversationFinished.Subscribe([this] { ++finishedCount; });
        RunFrames(1);
    }

    DialogueDisplayer* MakeBox(const char* name, engine::GameObject* parent) {
        auto* box = Create(name, parent);
        auto* text = Create("Text", box);
        auto* displayer = box->AddComponent<DialogueDisplayer>();
        text->AddComponent<engine::ui::Label>();
        displayer->nameLabel = Create("Name", box)->AddComponent<engine::ui::Label>();
        displayer->dialogueLabel = text->AddComponent<Kestrune::DynamicLocalizedUILabel>();
        text->AddComponent<engine::ui::TypewriterEffect>()->charsPerSecond = 10;
        return displayer;
    }
    static Conversation Lines(bool startRight, std::initializer_list<const Character*> speakers) {
        Conversation convo{startRight, {}};
        int n = 1;
        for (const Character* speaker : speakers)
            convo.Lines.push_back(DialogueLine{speaker, 0, "line " + std::to_string(n++), 0});
        return convo;
    }
    engine::ui::Label& Text(DialogueDisplayer* box) { return *box->dialogueLabel->UiLabel(); }
    // The two frames after the tap let the UI pick it up and act on it before the caller checks
    // anything.
    void Tap() {
        engine::ui::PointerInput::RecordTap({0, 0});
        RunFrames(2);
    }
    // Which box shows the line, "" while none has it.
    std::string BoxOf(const std::string& line) {
        // The text alone does not decide it, since a box can still hold an earlier line; it must
        // also be the current display.
        if (ui->leftDialogue->dialogueLabel->UiLabel()->Text() == line &&
            ui->CurrentDisplay() == ui->leftDialogue.Get())
            return "left";
        if (ui->rightDialogue->dialogueLabel->UiLabel()->Text() == line &&
            ui->CurrentDisplay() == ui->rightDialogue.Get())
            return "right";
        return "";
    }

    DialogueUI* ui = nullptr;
    engine::Connection finished;
    int finishedCount = 0;
};

TEST_F(DialogueUITest, TheSpeakerSwitchesBoxesOnlyWhenTheSpeakerChanges) {
    struct Case {
        bool startRight;
        const char* a1;
        const char* a2;
        const char* b;
    };
    for (const Case c : {Case{true, "right", "right", "left"}, Case{false, "left", "left", "right"}}) {
        finishedCount = 0;
        ui->StartConversation(Lines(c.startRight, {&kA, &kA, &kB}), false, {});
        RunFor(1);
        EXPECT_EQ(BoxOf("line 1"), c.a1);
        EXPECT_EQ(ui->CurrentDisplay()->nameLabel->Text(), "Midnight");
        Tap();  // completes the typing
        Tap();  // goes on
        EXPECT_EQ(BoxOf("line 2"), c.a2);
        ui->CurrentDisplay()->SkipToEnd();
        Tap();
        RunFor(1);
        EXPECT_EQ(BoxOf("line 3"), c.b);
        EXPECT_EQ(ui->CurrentDisplay()->nameLabel->Text(), "Boomer");
        ui->CurrentDisplay()->SkipToEnd();
        Tap();
        // The last tap does not raise the event at once: the count is still 0 two frames later and
        // becomes 1 within another 0.3 s.
        EXPECT_EQ(finishedCount, 0);
        RunFor(0.3);
        EXPECT_EQ(finishedCount, 1);
    }
}

TEST_F(DialogueUITest, AFirstTapShowsTheWholeLineAndASecondGoesOn) {
    ui->StartConversation(Lines(false, {&kA, &kA}), false, {});
    RunFor(0.3);  // the side switch
    DialogueDisplayer* box = ui->CurrentDisplay();
    ASSERT_NE(box, nullptr);
    // In 0.3 s at most about three of the six characters can be typed, so the first tap finds the
    // line unfinished.
    EXPECT_LT(Text(box).VisibleText().size(), std::string("line 1").size());
    Tap();
    EXPECT_EQ(Text(box).Text(), "line 1");
    EXPECT_EQ(Text(box).VisibleText(), "line 1");
    EXPECT_TRUE(box->DisplayFinished());
    Tap();
    EXPECT_EQ(Text(box).Text(), "line 2");
    EXPECT_FALSE(box->DisplayFinished());
}

// The times {2, 3} belong to the two lines in order. Taps neither finish the typing nor go on
// here.
TEST_F(DialogueUITest, AnUnskippableConversationGoesByItsTimesAndIgnoresTaps) {
    ui->StartConversation(Lines(false, {&kA, &kA}), true, {2, 3});
    RunFor(0.3);
    DialogueDisplayer* box = ui->CurrentDisplay();
    Tap();
    Tap();
    EXPECT_EQ(Text(box).Text(), "line 1");
    RunFor(1.95);  // 2 s after the line showed, 0.25 s in
    EXPECT_EQ(Text(box).Text(), "line 2");
    RunFor(2.9);
    EXPECT_EQ(finishedCount, 0);
    RunFor(0.4);
    EXPECT_EQ(finishedCount, 1);
}

TEST_F(DialogueUITest, StoppingAConversationClosesItsBoxAndRaisesNothing) {
    ui->StartConversation(Lines(false, {&kA, &kB}), false, {});
    RunFor(1);
    // Kept from before the stop, so the checks below look at the box that was open, whatever the
    // current display is afterwards.
    DialogueDisplayer* box = ui->CurrentDisplay();
    ui->StopConversation();
    RunFor(1);
    Tap();
    Tap();
    RunFor(1);
    EXPECT_EQ(Text(box).Text(), "line 1");
    EXPECT_FALSE(box->Owner().transform.Children().front()->Owner().ActiveSelf());
    EXPECT_EQ(finishedCount, 0);
}

}  // namespace
