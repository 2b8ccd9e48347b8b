/*
 * Checks how a label breaks its text into lines and how a typewriter component on the same object
 * limits what VisibleText returns. The typewriter tests use ten characters per second, so running
 * for 0.3 seconds should show three characters.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/TypewriterEffect.h"
#include "support/UIFixture.h"

using namespace engine::ui;

namespace {
class LabelTest : public test::UIFixture {};
}  // namespace

TEST_F(LabelTest, WrapsWordsAtTheLineWidth) {
    struct Case {
        const char* text;
        int width;
        int lines;
        const char* shown;
    };
    // Width 0 means no wrapping, and a word longer than the width is cut. Width counts characters,
    // not bytes: "Ünïcödé" fits in 7 although it takes 11 bytes in UTF-8. A blank line counts as a
    // line, but empty text has none.
    const Case cases[] = {
        {"The pack hunts at dawn", 0, 1, "The pack hunts at dawn"},
        {"The pack hunts at dawn", 10, 3, "The pack\nhunts at\ndawn"},
        {"[ff0000]The pack[-] hunts", 8, 2, "The pack\nhunts"},  // markup takes no room
        {"Wolfpackleader", 5, 3, "Wolfp\nackle\nader"},
        {"one\n\ntwo", 10, 3, "one\n\ntwo"},
        {"Ünïcödé wörds", 7, 2, "Ünïcödé\nwörds"},
        {"", 10, 0, ""},
    };
    for (const auto& c : cases) {
        auto* label = AddLabel("Label", c.text);
        label->maxLineChars = c.width;
        EXPECT_EQ(label->WrappedLineCount(), c.lines) << c.text;
        EXPECT_EQ(label->VisibleText(), c.shown) << c.text;
    }
}

TEST_F(LabelTest, TypewriterRevealsAtItsRateInRealTime) {
    auto* label = AddLabel("Line", "Hello wolf");
    auto* typewriter = label->Owner().AddComponent<TypewriterEffect>();
    typewriter->charsPerSecond = 10;
    int finished = 0;
    auto connection = typewriter->Finished.Subscribe([&] { ++finished; });
    // Game time stands still from here, so the text can appear only if the typewriter counts real
    // time.
    engine.SetTimeScale(0.0f);
    EXPECT_EQ(label->VisibleText(), "");
    RunFor(0.5);
    EXPECT_EQ(label->VisibleText(), "Hello");
    RunFor(0.5);
    EXPECT_EQ(label->VisibleText(), "Hello wolf");
    EXPECT_FALSE(typewriter->IsActive());
    EXPECT_EQ(finished, 1);

    // A finished typewriter can run again, and cutting that run short with Finish notifies too,
    // which takes the count from 1 to 2.
    typewriter->ResetToBeginning();
    RunFor(0.2);
    EXPECT_EQ(label->VisibleText(), "He");
    typewriter->Finish();
    EXPECT_EQ(label->VisibleText(), "Hello wolf");
    EXPECT_EQ(finished, 2);
}

TEST_F(LabelTest, TypewriterRestartsOnNewTextAndOnEnableAndCompletesOnDisable) {
    auto* label = AddLabel("Line", "abcdefghij");
    auto* typewriter = label->Owner().AddComponent<TypewriterEffect>();
    typewriter->charsPerSecond = 10;
    RunFor(0.3);
    EXPECT_EQ(label->VisibleText(), "abc");
    // Without a restart, the 0.5 seconds run so far would show five characters, "new t", instead
    // of "ne".
    label->SetText("new text");
    RunFor(0.2);
    EXPECT_EQ(label->VisibleText(), "ne");  // restarted in the first frame that saw the text
    label->Owner().SetActive(false);
    EXPECT_EQ(label->VisibleText(), "new text");
    label->Owner().SetActive(true);
    EXPECT_EQ(label->VisibleText(), "");
}
