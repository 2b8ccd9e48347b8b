/*
 * Steps a language switcher through two languages and checks the shared localization, the label,
 * the log, the remembered names and the button sound together. The fixture listens in two places:
 * a hook on the localization collects each language to remember, and a registered sound player
 * counts the forward sound. Both are in place before the switcher begins, and the switcher gets
 * its label before its first frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Service.h"
#include "engine/i18n/Localization.h"
#include "support/UIFixture.h"
#include "ui/framework/LanguageSwitcher.h"
#include "ui/framework/UISounds.h"

using engine::i18n::Localization;
using Kestrune::LanguageSwitcher;

namespace {

class LanguageSwitcherTest : public test::UIFixture {
protected:
    LanguageSwitcherTest() {
        UseTerms(R"({"Hello": "Hello"})", R"({"Hello": "Hallo"})");
        Localization::Shared().SetLanguageRememberHook(
            [this](const engine::i18n::Language& language) { remembered.emplace_back(language.name); });
        engine::Service<Kestrune::UISounds::Player>::Register(
            std::make_shared<Kestrune::UISounds::Player>([this](std::string_view sound) {
                if (sound == Kestrune::UISounds::FORWARD_BUTTON) ++forwardSounds;
            }));
        switcher = Create("Languages")->AddComponent<LanguageSwitcher>();
        switcher->currentLanguageLabel = AddLabel("Current", "");
        RunFrames(1);
    }
    // The registered player calls back into this fixture, so it has to go before the fixture does.
    ~LanguageSwitcherTest() override { engine::Service<Kestrune::UISounds::Player>::Reset(); }

    static std::string Current() { return std::string(Localization::Shared().CurrentLanguageName()); }

    LanguageSwitcher* switcher = nullptr;
    std::vector<std::string> remembered;
    int forwardSounds = 0;
};

TEST_F(LanguageSwitcherTest, StepsThroughTheEnabledLanguagesBothWaysAndRemembersEach) {
    EXPECT_EQ(switcher->languages, (std::vector<std::string>{"English", "German"}));
    EXPECT_EQ(switcher->selectedLanguageIt, 0);
    EXPECT_EQ(switcher->currentLanguageLabel->Text(), "English");

    switcher->ChangeLanguageUp();
    EXPECT_EQ(Current(), "German");
    EXPECT_EQ(switcher->currentLanguageLabel->Text(), "German");
    EXPECT_TRUE(log.Has("Language set to:German"));
    // German is the last of the two, so going up wraps round to English; the next step down wraps
    // from English back to German.
    switcher->ChangeLanguageUp();
    EXPECT_EQ(Current(), "English");
    switcher->ChangeLanguageDown();
    EXPECT_EQ(Current(), "German");
    switcher->ChangeLanguageDown();
    EXPECT_EQ(Current(), "English");
    EXPECT_TRUE(log.Has("Language set to:English"));

    EXPECT_EQ(remembered, (std::vector<std::string>{"German", "English", "German", "English"}));
    // One sound for each of the four switches, two up and two down.
    EXPECT_EQ(forwardSounds, 4);
}

TEST_F(LanguageSwitcherTest, WithTheCurrentLanguageMissingUpTakesTheFirstAndDownTheLast) {
    struct Case {
        bool up;
        const char* expected;
    };
    for (const Case& c : {Case{true, "English"}, Case{false, "German"}}) {
        // Start from the language that is not expected, so that a switch which does nothing fails
        // the test. From index -1, up has to land on index 0 and down on the last one.
        Localization::Shared().SetLanguage(c.up ? "German" : "English");
        // What the begin step leaves when the current language is not among the enabled ones.
        switcher->selectedLanguageIt = -1;
        c.up ? switcher->ChangeLanguageUp() : switcher->ChangeLanguageDown();
        EXPECT_EQ(Current(), c.expected) << (c.up ? "up" : "down");
    }
}

TEST_F(LanguageSwitcherTest, WithNoLanguagesASwitchChangesNothingAndSaysSo) {
    switcher->languages.clear();
    switcher->selectedLanguageIt = -1;
    switcher->ChangeLanguageUp();
    switcher->ChangeLanguageDown();
    EXPECT_EQ(Current(), "English");
    // An empty list must not reach the localization at all, so the hook has nothing to record.
    EXPECT_TRUE(remembered.empty());
    EXPECT_TRUE(log.HasSubstring("no languages to switch to"));
}

}  // namespace
