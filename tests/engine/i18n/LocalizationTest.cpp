/*
 * Exercises term tables and the switching of languages, with the shipped JSON files as well as
 * small tables written inline. A table is parsed, attached to a language and then read through
 * calls that differ in how they treat a gap: Translate reports it in the log, GetTranslation stays
 * quiet and Render falls back to something that can be shown. Switching notifies a signal and a
 * remember hook, and a refused switch must leave the current language in place. Log messages are
 * compared as full texts, so their wording is part of what is tested.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/i18n/Localization.h"
#include "support/LogCapture.h"

using engine::i18n::Language;
using engine::i18n::Localization;
using engine::i18n::TermTable;

namespace {
// The path to the source assets comes from the build, so the tests do not depend on the directory
// they are started from.
const std::filesystem::path I18N_DIR = std::filesystem::path(KESTRUNE_SOURCE_ASSETS_DIR) / "i18n";

// Dereferences the parse result without a check, so it is meant for well-formed tables only.
// Malformed input is tested through LoadTables.
TermTable Table(std::string_view json) {
    return *TermTable::Parse(json, "test.json");
}

// Also dereferenced unchecked: the name must match a known language exactly, including capitals.
Language LanguageNamed(std::string_view name) {
    return *engine::i18n::FindLanguageByName(name);
}

// The message is repeated here word for word, so a change of wording in the engine has to be made
// here too.
std::string MISSING_TERM_LOG(std::string_view term) {
    return "Could not get translation for: '" + std::string(term) + "'. Please create term in the database";
}
std::string NO_TRANSLATION_LOG(std::string_view term) {
    return "There is not translation for the term: '" + std::string(term) +
           "'! Add the translation to the term";
}
}  // namespace

TEST(LocalizationTest, ShippedTablesLoadAndSwitchLanguage) {
    Localization localization;
    ASSERT_TRUE(localization.LoadTables(I18N_DIR));
    // At least two are needed for the switches below to have somewhere to go.
    ASSERT_GE(localization.EnabledLanguages().size(), 2u);
    EXPECT_EQ(localization.CurrentLanguageName(), "English");
    EXPECT_EQ(localization.Render("On"), "On");

    int changes = 0;
    std::vector<std::string> remembered;
    auto connection = localization.LanguageChanged.Subscribe([&] { ++changes; });
    // The hook receives the language itself, while the signal carries no data, so the two are
    // recorded separately.
    localization.SetLanguageRememberHook([&](const Language& l) { remembered.emplace_back(l.name); });

    EXPECT_TRUE(localization.SetLanguage("German"));
    EXPECT_EQ(localization.CurrentLanguageCode(), "de");
    EXPECT_EQ(localization.Render("On"), "An");
    EXPECT_EQ(localization.Translate("Off"), "Aus");

    // SetLanguage accepts a code as well as a name.
    EXPECT_TRUE(localization.SetLanguage("en"));
    // The region is dropped when there is no closer match, so "de-AT" ends up at German.
    EXPECT_TRUE(localization.SetLanguageByCode("de-AT"));
    EXPECT_EQ(localization.CurrentLanguageName(), "German");
    // One notification for each of the three successful switches. The remembered list below also
    // fixes their order.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(remembered, (std::vector<std::string>{"German", "English", "German"}));
}

// Compares the tables in both directions: a term lacking in a translation fails, and so does a
// leftover term that English no longer has.
TEST(LocalizationTest, EveryShippedLanguageTranslatesEveryEnglishTerm) {
    auto english = TermTable::Load(I18N_DIR / "english.json");
    ASSERT_TRUE(english);
    int others = 0;
    for (const auto& language : engine::i18n::LANGUAGES) {
        const auto file = I18N_DIR / (std::string(language.fileStem) + ".json");
        // A known language without a file is skipped and not treated as an error.
        if (language.name == "English" || !std::filesystem::exists(file)) continue;
        ++others;
        auto table = TermTable::Load(file);
        ASSERT_TRUE(table) << file;
        for (const auto& [term, text] : english->Texts())
            EXPECT_TRUE(table->Find(term)) << language.name << ": " << term;
        for (const auto& [term, text] : table->Texts())
            EXPECT_TRUE(english->Has(term)) << language.name << ": " << term;
    }
    // Guards against an empty pass: if no other table were found, the loop would have checked
    // nothing.
    EXPECT_GE(others, 1);
}

TEST(LocalizationTest, UnknownOrTablelessLanguageIsLoggedAndKeepsTheCurrentOne) {
    Localization localization;
    // Only English gets a table. Swedish is therefore a known language that cannot be used, while
    // "Klingon" is not known at all, and the two give different messages.
    localization.SetTable(engine::i18n::ENGLISH, Table(R"({"On": "On"})"));
    bool remembered = false;
    localization.SetLanguageRememberHook([&](const Language&) { remembered = true; });
    test::LogCapture log;
    EXPECT_FALSE(localization.SetLanguage("Klingon"));
    EXPECT_FALSE(localization.SetLanguage("Swedish"));
    EXPECT_FALSE(localization.SetLanguageByCode("xx"));
    EXPECT_TRUE(log.Has("Unknown language 'Klingon'"));
    EXPECT_TRUE(log.Has("Language 'Swedish' has no term table"));
    EXPECT_TRUE(log.Has("Unknown language code 'xx'"));
    EXPECT_EQ(localization.CurrentLanguageName(), "English");
    // The hook must not run on a refused switch, or an unusable language would be stored as the
    // player's choice.
    EXPECT_FALSE(remembered);
}

TEST(LocalizationTest, LanguagesAreFoundByNameAndCode) {
    struct Case {
        const char* query;
        const char* name;
    };
    // Matching ignores case and accepts a hyphen or an underscore before the region. "zh_TW" shows
    // that the region does not pick a variant: it leads to the same Chinese entry as "zh-CN".
    const Case byCode[] = {{"en", "English"},
                           {"zh-CN", "Chinese (Simplified)"},
                           {"zh_TW", "Chinese (Simplified)"},
                           {"PT-br", "Portuguese"},
                           {"sv", "Swedish"}};
    for (const auto& c : byCode) {
        auto language = engine::i18n::FindLanguageByCode(c.query);
        ASSERT_TRUE(language) << c.query;
        EXPECT_EQ(language->name, c.name);
    }
    EXPECT_FALSE(engine::i18n::FindLanguageByCode(""));
    EXPECT_FALSE(engine::i18n::FindLanguageByName("english"));  // names are exact
    EXPECT_EQ(engine::i18n::FindLanguageByName("Polish")->code, "pl");
}

TEST(LocalizationTest, TranslateLogsMissingTermsAndMissingTranslations) {
    Localization localization;
    localization.SetTable(engine::i18n::ENGLISH,
                          Table(R"({"Both": "Both", "EnglishOnly": "Only", "Blank": ""})"));
    localization.SetTable(LanguageNamed("German"), Table(R"({"Both": "Beide", "Blank": ""})"));
    ASSERT_TRUE(localization.SetLanguage("German"));

    struct Case {
        const char* term;
        std::optional<std::string> translation;
        bool missingTerm;
        bool missingTranslation;
    };
    // A term found in English but not in German logs one message. One that is in neither table
    // logs both, as "Nowhere" shows. Translate does not hand back the English text in either case.
    const Case cases[] = {
        {"Both", "Beide", false, false},
        {"EnglishOnly", std::nullopt, false, true},
        {"Blank", std::nullopt, false, true},
        {"Nowhere", std::nullopt, true, true},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the messages of one term out of the count for the
        // next.
        test::LogCapture log;
        EXPECT_EQ(localization.Translate(c.term), c.translation) << c.term;
        EXPECT_EQ(log.Has(MISSING_TERM_LOG(c.term)), c.missingTerm) << c.term;
        EXPECT_EQ(log.Has(NO_TRANSLATION_LOG(c.term)), c.missingTranslation) << c.term;
        // Each flag counts as 0 or 1, so "Both" allows no lines and "Nowhere" exactly two. This
        // also catches extra messages that the two checks above would miss.
        EXPECT_EQ(log.Lines().size(), size_t(c.missingTerm) + size_t(c.missingTranslation)) << c.term;
        for (const auto& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Error);
    }
    test::LogCapture quiet;
    EXPECT_TRUE(localization.TermExists("EnglishOnly"));
    EXPECT_FALSE(localization.TermExists("Nowhere"));
    // Gives the same empty result as Translate for this term, but without logging, so it can be
    // used to probe for a term.
    EXPECT_EQ(localization.GetTranslation("Nowhere"), std::nullopt);
    EXPECT_TRUE(quiet.Lines().empty());
}

TEST(LocalizationTest, RenderFillsParametersFallsBackAndFixesRightToLeft) {
    Localization localization;
    localization.SetTable(
        engine::i18n::ENGLISH,
        Table(R"({"Timer": "{SECONDS} s left", "EnglishOnly": "Only {N}", "Hebrew": "{N} שלום"})"));
    localization.SetTable(LanguageNamed("German"), Table(R"({"Timer": "noch {SECONDS} s"})"));
    EXPECT_EQ(localization.Render("Timer", {{"SECONDS", "5"}}), "5 s left");
    ASSERT_TRUE(localization.SetLanguage("German"));
    EXPECT_EQ(localization.Render("Timer", {{"SECONDS", "6"}}), "noch 6 s");
    // German lacks this term, so the English text is used, and its parameter is filled in all the
    // same.
    EXPECT_EQ(localization.Render("EnglishOnly", {{"N", "1"}}), "Only 1");
    // A term that no table knows is rendered as itself, so a screen shows the raw key and not a
    // blank.
    EXPECT_EQ(localization.Render("Raw term"), "Raw term");
    // The result is in display order: the Hebrew letters are reversed and the number, first in the
    // source text, moves to the right end. Its digits keep their order, so it reads 12 and not 21.
    EXPECT_EQ(localization.Render("Hebrew", {{"N", "12"}}), "םולש 12");
}

TEST(LocalizationTest, MissingEnglishOrMalformedTableFailsTheLoad) {
    const auto dir = std::filesystem::path(KESTRUNE_BINARY_DIR) / "i18n_load_test";
    // Clears what an earlier run left behind. Otherwise an old english.json would make the first
    // load below find a table.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        Localization localization;
        test::LogCapture log;
        EXPECT_FALSE(localization.LoadTables(dir));
        EXPECT_TRUE(log.Has("Term table '" + (dir / "english.json").string() + "' is missing"));
    }
    // Each stream is a temporary that closes at the end of its statement, so both files are fully
    // written before the load reads them.
    std::ofstream(dir / "english.json") << R"({"On": "On"})";
    std::ofstream(dir / "french.json") << R"({"On": 1})";
    Localization localization;
    test::LogCapture log;
    EXPECT_FALSE(localization.LoadTables(dir));
    EXPECT_TRUE(log.Has("Term table '" + (dir / "french.json").string() + "': field 'On' must be a text"));
    // A failed load is not undone: the valid English table stays in use and only the malformed
    // French one is left out, which leaves one enabled language.
    EXPECT_TRUE(localization.TermExists("On"));
    EXPECT_EQ(localization.EnabledLanguages().size(), 1u);
}
