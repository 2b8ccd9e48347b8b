/*
 * Checks how a localized label turns raw text, a term or a term with parameters into shown text,
 * and what it does when the term is missing. The fixture loads a small English and German table
 * and puts the component on a label reading "before", so a setter that leaves the text alone can
 * be told from one that falls back to the term's name. The tests go through the setters first,
 * then the parameter holder, language changes, the static lookups and the log.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/ParameterHolder.h"
#include "engine/ui/Label.h"
#include "support/UIFixture.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "ui/widgets/TermWithParameters.h"

using engine::i18n::Localization;
using engine::i18n::NamedParameter;
using engine::i18n::NamedParameters;
using Kestrune::DynamicLocalizedUILabel;
using Kestrune::TermWithParameters;

namespace {
class DynamicLocalizedUILabelTest : public test::UIFixture {
protected:
    DynamicLocalizedUILabelTest() {
        UseTerms(R"({"Greeting": "Hello", "Timer": "{SECONDS} s left", "Wait": "{DAYS}d {HOURS}h"})",
                 R"({"Greeting": "Hallo", "Timer": "noch {SECONDS} s", "Wait": "{DAYS} T {HOURS} Std"})");
        label = AddLabel("Label", "before");
        dynamic = label->Owner().AddComponent<DynamicLocalizedUILabel>();
    }
    engine::ui::Label* label = nullptr;
    DynamicLocalizedUILabel* dynamic = nullptr;
};
}  // namespace

TEST_F(DynamicLocalizedUILabelTest, EachSetterShowsTheRightTextForPresentAndMissingTerms) {
    struct Case {
        const char* name;
        // One function type hides which overload a row calls, so setters with different arguments
        // share the table and the loop.
        std::function<void(DynamicLocalizedUILabel&, const char*)> set;
        const char* term;
        const char* shown;
    };
    const Case cases[] = {
        {"raw", [](auto& l, auto t) { l.SetText(t); }, "Greeting", "Greeting"},
        {"raw, missing", [](auto& l, auto t) { l.SetText(t); }, "Nope", "Nope"},
        {"term", [](auto& l, auto t) { l.SetTextFromTerm(t); }, "Greeting", "Hello"},
        {"term, missing", [](auto& l, auto t) { l.SetTextFromTerm(t); }, "Nope", "Nope"},
        {"one parameter",
         [](auto& l, auto t) {
             l.SetTextFromTerm(NamedParameter{"SECONDS", "5"}, t);
         },
         "Timer", "5 s left"},
        {"one parameter, missing",
         [](auto& l, auto t) {
             // With loose parameters a missing term leaves the old text standing, unlike the
             // setter that takes a term alone, which shows "Nope".
             l.SetTextFromTerm(NamedParameter{"SECONDS", "5"}, t);
         },
         "Nope", "before"},
        {"parameters",
         [](auto& l, auto t) {
             l.SetTextFromTerm(NamedParameters{{"DAYS", "1"}, {"HOURS", "2"}}, t);
         },
         "Wait", "1d 2h"},
        {"parameters, missing",
         [](auto& l, auto t) {
             l.SetTextFromTerm(NamedParameters{{"DAYS", "1"}, {"HOURS", "2"}}, t);
         },
         "Nope", "before"},
        {"record",
         [](auto& l, auto t) {
             l.SetTextFromTerm(TermWithParameters(t, NamedParameter{"SECONDS", "7"}));
         },
         "Timer", "7 s left"},
        {"record, missing",
         [](auto& l, auto t) {
             // The record form falls back to the term's name when it is missing, although the same
             // parameter passed loose leaves the label untouched.
             l.SetTextFromTerm(TermWithParameters(t, NamedParameter{"SECONDS", "7"}));
         },
         "Nope", "Nope"},
        {"record without parameters",
         [](auto& l, auto t) { l.SetTextFromTerm(TermWithParameters(t, std::nullopt)); }, "Greeting",
         "Hello"},
    };
    for (const auto& c : cases) {
        // A new label and component for each row, so no row sees the text or parameters of the row
        // before it.
        auto* caseLabel = AddLabel(c.name, "before");
        auto* caseDynamic = caseLabel->Owner().AddComponent<DynamicLocalizedUILabel>();
        c.set(*caseDynamic, c.term);
        EXPECT_EQ(caseLabel->Text(), c.shown) << c.name;
    }
    EXPECT_TRUE(log.Lines().empty());  // the setters log nothing
}

TEST_F(DynamicLocalizedUILabelTest, MissingTermKeepsTheParametersButNotTheirNewValues) {
    dynamic->SetTextFromTerm(NamedParameter{"SECONDS", "5"}, "Timer");
    // SECONDS is already held, so with a missing term the 9 is dropped: the holder keeps 5 and the
    // label is not redrawn.
    dynamic->SetTextFromTerm(NamedParameter{"SECONDS", "9"}, "Nope");
    EXPECT_EQ(label->Text(), "5 s left");
    // MINUTES is new to the holder, so it is added with its value 3 even though the term is
    // missing.
    dynamic->SetTextFromTerm(NamedParameter{"MINUTES", "3"}, "Nope");
    EXPECT_EQ(dynamic->ParameterHolder()->Value("SECONDS"), "5");
    EXPECT_EQ(dynamic->ParameterHolder()->Value("MINUTES"), "3");
}

TEST_F(DynamicLocalizedUILabelTest, ANewValueReplacesTheOldOneUnderItsName) {
    dynamic->SetTextFromTerm(NamedParameter{"SECONDS", "5"}, "Timer");
    dynamic->SetTextFromTerm(NamedParameter{"SECONDS", "6"}, "Timer");
    EXPECT_EQ(label->Text(), "6 s left");
    EXPECT_EQ(dynamic->ParameterHolder()->Parameters(), (NamedParameters{{"SECONDS", "6"}}));
    // A hundred values under one name must leave one parameter; a holder that appended would grow
    // with each update of a countdown.
    for (int i = 0; i < 100; ++i)
        dynamic->SetTextFromTerm(NamedParameter{"SECONDS", std::to_string(i)}, "Timer");
    EXPECT_EQ(dynamic->ParameterHolder()->Parameters().size(), 1u);

    // New values need no term: the label redraws at once with the one it already shows, "Timer".
    dynamic->UpdateParamValues(NamedParameter{"SECONDS", "42"});
    EXPECT_EQ(label->Text(), "42 s left");
}

TEST_F(DynamicLocalizedUILabelTest, TermsFollowTheLanguageButRawTextStays) {
    dynamic->SetTextFromTerm(NamedParameter{"SECONDS", "5"}, "Timer");
    // The label keeps both the term and its value 5, so a language change alone redraws it with
    // the German pattern.
    ASSERT_TRUE(Localization::Shared().SetLanguage("German"));
    EXPECT_EQ(label->Text(), "noch 5 s");
    // Raw text has to release the term, or the switch back to English would replace "Akela" with
    // "5 s left".
    dynamic->SetText("Akela");
    ASSERT_TRUE(Localization::Shared().SetLanguage("English"));
    EXPECT_EQ(label->Text(), "Akela");
    // The fallback text has no translation in either language, so it too outlasts a language
    // change.
    dynamic->SetTextFromTerm("Nope");
    ASSERT_TRUE(Localization::Shared().SetLanguage("German"));
    EXPECT_EQ(label->Text(), "Nope");
}

TEST_F(DynamicLocalizedUILabelTest, TranslationLookupLogsBothMissingLines) {
    EXPECT_TRUE(DynamicLocalizedUILabel::CheckIfTermExists("Greeting"));
    EXPECT_FALSE(DynamicLocalizedUILabel::CheckIfTermExists("Missing"));
    EXPECT_EQ(DynamicLocalizedUILabel::GetTermTranslation("Greeting"), "Hello");
    // Neither the existence check, even for a missing term, nor a successful lookup logs, so both
    // lines below come from the one failed lookup.
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_EQ(DynamicLocalizedUILabel::GetTermTranslation("Missing"), std::nullopt);
    const auto lines = log.Lines();
    // Must be an ASSERT: the lines are indexed below, and a shorter list would be read past its
    // end.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Could not get translation for: 'Missing'. Please create term in the database");
    EXPECT_EQ(lines[1].text,
              "There is not translation for the term: 'Missing'! Add the translation to the term");
    EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
    EXPECT_EQ(lines[1].level, engine::LogLevel::Error);
}

TEST_F(DynamicLocalizedUILabelTest, ALabelWithoutATextLabelLogsAndDoesNothing) {
    // The missing label is reported as soon as the component is added, with the object's path. The
    // setters afterwards must cope with having no label to write to.
    auto* bare = Create("Bare", uiRoot)->AddComponent<DynamicLocalizedUILabel>();
    EXPECT_TRUE(log.Has("DynamicLocalizedUILabel on 'UI Root/Bare' has no label"));
    bare->SetTextFromTerm("Greeting");
    bare->SetText("x");
    EXPECT_EQ(bare->UiLabel(), nullptr);
}
