/*
 * Checks on live labels that a bound term is translated again when a parameter or the language
 * changes, and that a ParameterHolder keeps one entry per name. The holder and the binding sit on
 * the label's own object. The language is shared state behind Localization::Shared(), so the
 * binding tests install their terms with UseTerms first.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/ParameterHolder.h"
#include "engine/i18n/TermBinding.h"
#include "engine/ui/Label.h"
#include "support/UIFixture.h"

using engine::i18n::Localization;
using engine::i18n::ParameterHolder;
using engine::i18n::TermBinding;

namespace {
class TermBindingTest : public test::UIFixture {};
}  // namespace

TEST_F(TermBindingTest, BoundLabelFollowsTheLanguageAndItsParameters) {
    UseTerms(R"({"Timer": "{SECONDS} seconds left"})", R"({"Timer": "noch {SECONDS} Sekunden"})");
    auto* label = AddLabel("Timer", "");
    auto* holder = label->Owner().AddComponent<ParameterHolder>();
    auto* binding = label->Owner().AddComponent<TermBinding>();
    holder->SetParameterValue("SECONDS", "5");
    binding->SetTerm("Timer");
    EXPECT_EQ(label->Text(), "5 seconds left");

    holder->SetParameterValue("SECONDS", "6");
    EXPECT_EQ(label->Text(), "6 seconds left");
    // Setting SECONDS again replaces its value instead of adding a second entry.
    EXPECT_EQ(holder->Parameters().size(), 1u);

    ASSERT_TRUE(Localization::Shared().SetLanguage("de"));
    EXPECT_EQ(label->Text(), "noch 6 Sekunden");

    // A binding that still held its term would overwrite "raw" with "6 seconds left" on the switch
    // back to English.
    binding->ClearTerm();
    label->SetText("raw");
    ASSERT_TRUE(Localization::Shared().SetLanguage("English"));
    EXPECT_EQ(label->Text(), "raw");
}

TEST_F(TermBindingTest, DestroyedBindingIsNotCalledOnALanguageChange) {
    UseTerms(R"({"On": "On"})", R"({"On": "An"})");
    auto* label = AddLabel("Switch", "");
    label->Owner().AddComponent<TermBinding>()->SetTerm("On");
    engine.Destroy(&label->Owner());
    RunFrames(1);
    EXPECT_TRUE(Localization::Shared().SetLanguage("German"));
}

TEST_F(TermBindingTest, HolderAddsANameOnlyOnce) {
    auto* holder = Create("Label", uiRoot)->AddComponent<ParameterHolder>();
    holder->AddIfMissing({"DAYS", "1"});
    // The later value 2 is dropped, not merged: DAYS keeps 1.
    holder->AddIfMissing({"DAYS", "2"});
    holder->AddIfMissing({"HOURS", "3"});
    EXPECT_EQ(holder->Parameters(), (engine::i18n::NamedParameters{{"DAYS", "1"}, {"HOURS", "3"}}));
}
