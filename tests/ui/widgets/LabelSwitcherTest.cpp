/*
 * Checks three label components: an on/off switch with localized text, a switcher that puts a test
 * term on its label when space is pressed, and a typewriter that reveals text over time. The
 * switch and the term tests use the shipped terms, which the fixture loads.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/TermBinding.h"
#include "engine/ui/KeyInput.h"
#include "engine/ui/Label.h"
#include "support/UIFixture.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "ui/widgets/LabelSwitcher.h"
#include "ui/widgets/PlindorTypewriterEffect.h"
#include "ui/widgets/TermSwitcher.h"

using Kestrune::DynamicLocalizedUILabel;
using Kestrune::LabelSwitcher;

namespace {
class LabelSwitcherTest : public test::UIFixture {
protected:
    LabelSwitcherTest() { UseShippedTerms(); }

    engine::ui::Label* MakeSwitch() {
        engine::ui::Label* label = nullptr;
        Build([&] {
            label = AddLabel("Sound", "");
            label->Owner().AddComponent<DynamicLocalizedUILabel>();
            label->Owner().AddComponent<LabelSwitcher>();
        });
        return label;
    }
};
}  // namespace

TEST_F(LabelSwitcherTest, ShowsOffAtOnceThenFollowsItsState) {
    engine::ui::Label* label = MakeSwitch();
    auto* switcher = label->Owner().GetComponent<LabelSwitcher>();
    EXPECT_EQ(label->Text(), "Off");
    switcher->SwitchOn();
    EXPECT_EQ(label->Text(), "On");
    // Without an argument the call flips the state, here from on to off; with one it takes the
    // state given.
    switcher->SwitchLabel();
    EXPECT_EQ(label->Text(), "Off");
    switcher->SwitchLabel(true);
    EXPECT_TRUE(switcher->switched);
    // Nothing but the language changes here, so "An" shows that the switch set a term and not a
    // fixed text.
    ASSERT_TRUE(engine::i18n::Localization::Shared().SetLanguage("German"));
    EXPECT_EQ(label->Text(), "An");
    switcher->SwitchOff();
    EXPECT_EQ(label->Text(), "Aus");
}

TEST_F(LabelSwitcherTest, TermSwitcherPutsTheTestTermOnSpace) {
    engine::ui::Label* label = nullptr;
    Build([&] {
        label = AddLabel("Probe", "start");
        label->Owner().AddComponent<engine::i18n::TermBinding>();
        label->Owner().AddComponent<Kestrune::TermSwitcher>();
    });
    // Frames without a key press leave the text alone.
    RunFrames(2);
    EXPECT_EQ(label->Text(), "start");
    engine::ui::KeyInput::Press(engine::ui::Key::Space);
    // The press is picked up by the frame that follows it.
    RunFrames(1);
    EXPECT_EQ(label->Text(), "Temporary text");
}

TEST_F(LabelSwitcherTest, PlindorTypewriterKeepsItsFullTextWhenShownAgain) {
    auto* label = AddLabel("Line", "abcdefghij");
    auto* typewriter = label->Owner().AddComponent<Kestrune::PlindorTypewriterEffect>();
    // Ten characters a second for 0.3 s reveal three of the ten letters, "abc".
    typewriter->charsPerSecond = 10;
    RunFor(0.3);
    EXPECT_EQ(label->VisibleText(), "abc");
    // Hidden in the middle of the reveal, the line comes back whole: it neither resumes at "abc"
    // nor starts over.
    label->Owner().SetActive(false);
    label->Owner().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(label->VisibleText(), "abcdefghij");
}
