/*
 * Checks the bad-word filter in two ways: with the lists in the source assets, and with small
 * lists written to a scratch folder or passed in as JSON text. Load reads one file for each named
 * source, while AddSource takes the text directly; both feed ContainsBadWord, which searches just
 * the sources named in the call. Problems in a list show up as log lines, so a LogCapture has to
 * exist before the loading it watches.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/WordListBadWordFilter.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace platform {
namespace {

// Holds the languages without "_global", because the first test compares that list with the union
// of these.
const std::vector<std::string> LANGUAGE_SOURCES = {"english",  "french",  "german",     "italian",
                                                   "japanese", "korean",  "portuguese", "chinese",
                                                   "spanish",  "russian", "polish",     "swedish"};

std::vector<std::string> AllSources() {
    std::vector<std::string> sources{"_global"};
    sources.insert(sources.end(), LANGUAGE_SOURCES.begin(), LANGUAGE_SOURCES.end());
    return sources;
}

// A scratch assets folder that removes itself.
class ScratchAssets {
public:
    // An ofstream creates no folders, so without this one Write would fail without a word and each
    // list would look missing.
    ScratchAssets() { std::filesystem::create_directories(scratch_.Path() / "badwords"); }
    void Write(const std::string& source, const std::string& content) const {
        std::ofstream(WordListBadWordFilter::ListPath(Dir(), source), std::ios::binary) << content;
    }
    const std::filesystem::path& Dir() const { return scratch_.Path(); }

private:
    test::TempDir scratch_;
};

TEST(WordListBadWordFilterTest, TheShippedListsLoadAndGlobalIsTheUnionOfTheLanguages) {
    test::LogCapture log;
    // The log capture above is already in place, so a message from this load would break the check
    // for an empty log.
    const auto filter = WordListBadWordFilter::Load(KESTRUNE_SOURCE_ASSETS_DIR, AllSources());
    EXPECT_TRUE(filter->LoadedAll());
    EXPECT_TRUE(log.Lines().empty());

    auto read = [](const std::string& source) {
        std::ifstream file(WordListBadWordFilter::ListPath(KESTRUNE_SOURCE_ASSETS_DIR, source));
        // With the last argument false, bad JSON gives a discarded value instead of an exception;
        // is_array() is then false and the lambda returns an empty list, which the caller reports
        // too.
        const nlohmann::json list = nlohmann::json::parse(file, nullptr, false);
        EXPECT_TRUE(list.is_array()) << source;
        return list.is_array() ? list.get<std::vector<std::string>>() : std::vector<std::string>{};
    };
    std::set<std::string> unionOfLanguages;
    for (const std::string& source : LANGUAGE_SOURCES) {
        const std::vector<std::string> words = read(source);
        EXPECT_FALSE(words.empty()) << source;
        // Equal counts show that the filter dropped no entry of the file.
        EXPECT_EQ(filter->WordCount(source), words.size()) << source;
        unionOfLanguages.insert(words.begin(), words.end());
    }
    const std::vector<std::string> global = read("_global");
    EXPECT_EQ(std::set<std::string>(global.begin(), global.end()), unionOfLanguages);
    // The set comparison above is blind to repeats: a, a, b makes the same set as a, b, but has
    // size 3 against 2.
    EXPECT_EQ(global.size(), unionOfLanguages.size());  // no repeats
}

TEST(WordListBadWordFilterTest, WordsMatchWholeInSpacedScriptsAndAnywhereInOthers) {
    WordListBadWordFilter filter;
    ASSERT_TRUE(
        filter.AddSource("test", R"(["badword", "two words", "悪語", "злой", "x-rated", "éclat"])", "test"));
    const std::vector<std::string> sources{"test"};
    struct Case {
        const char* text;
        bool hit;
    };
    // In spaced scripts a letter or digit touching the word prevents a hit, so "badwords" and
    // "badword2" pass, while brackets and "!" do not. The inner space of an entry must match
    // exactly, so two spaces miss. Case is ignored in Cyrillic and accented Latin as well, and an
    // "e" followed by a combining accent equals the single letter "é". Japanese text has no spaces
    // between words, so there the entry counts wherever it stands.
    const Case cases[] = {
        {"badword", true},        {"a BadWord here", true}, {"(badword)", true},
        {"badwords", false},      {"xbadword", false},      {"bad word", false},
        {"badword2", false},      {"two words", true},      {"two  words", false},
        {"これは悪語です", true}, {"悪語", true},           {"ЗЛОЙ волк", true},
        {"злойный", false},       {"x-rated!", true},       {"ex-rated", false},
        {"e\u0301clat", true},    {"ÉCLAT", true},          {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(filter.ContainsBadWord(c.text, sources), c.hit) << c.text;
}

TEST(WordListBadWordFilterTest, OnlyTheNamedSourcesAreAsked) {
    WordListBadWordFilter filter;
    ASSERT_TRUE(filter.AddSource("one", R"(["alpha"])", "one"));
    ASSERT_TRUE(filter.AddSource("two", R"(["beta"])", "two"));
    EXPECT_TRUE(filter.ContainsBadWord("beta", {"one", "two"}));
    EXPECT_FALSE(filter.ContainsBadWord("beta", {"one"}));
    // A source that was never added gives no hit rather than an error, and so does an empty list
    // of sources.
    EXPECT_FALSE(filter.ContainsBadWord("alpha", {"unknown"}));
    EXPECT_FALSE(filter.ContainsBadWord("alpha", {}));
}

TEST(WordListBadWordFilterTest, TheShippedListsFindWordsOfTheirLanguageOnly) {
    const auto filter = WordListBadWordFilter::Load(KESTRUNE_SOURCE_ASSETS_DIR, AllSources());
    EXPECT_TRUE(filter->ContainsBadWord("what an ass", {"english"}));
    // "classic" and "passion" both contain the word found in the line above, but inside a longer
    // word it must not count.
    EXPECT_FALSE(filter->ContainsBadWord("a classic passion", {"english", "_global"}));
    EXPECT_TRUE(filter->ContainsBadWord("du arsch", {"german"}));
    EXPECT_FALSE(filter->ContainsBadWord("du arsch", {"swedish"}));
    // The same German text misses in Swedish and hits here, since the global list holds the words
    // of all the languages.
    EXPECT_TRUE(filter->ContainsBadWord("du arsch", {"_global"}));
    EXPECT_TRUE(filter->ContainsBadWord("これはアナルです", {"japanese"}));
}

TEST(WordListBadWordFilterTest, AMissingListIsLoggedByNameAndTheOthersStillLoad) {
    ScratchAssets assets;
    assets.Write("english", R"(["alpha"])");
    test::LogCapture log;
    const auto filter = WordListBadWordFilter::Load(assets.Dir(), {"english", "french"});
    EXPECT_FALSE(filter->LoadedAll());
    EXPECT_TRUE(log.Has("Bad-word list missing: " +
                        WordListBadWordFilter::ListPath(assets.Dir(), "french").string()));
    EXPECT_TRUE(filter->HasSource("english"));
    EXPECT_FALSE(filter->HasSource("french"));
    // The missing source is named first, so the search has to go on past it to reach "english".
    EXPECT_TRUE(filter->ContainsBadWord("alpha", {"french", "english"}));
}

TEST(WordListBadWordFilterTest, AMalformedListIsLoggedByNameAndLeftEmpty) {
    ScratchAssets assets;
    // The first file is cut off and is not JSON at all; the second is valid JSON of the wrong
    // shape. Both must end in the same message and leave no source behind.
    assets.Write("broken", "[\"alpha\", ");
    assets.Write("object", R"({"words": ["alpha"]})");
    test::LogCapture log;
    const auto filter = WordListBadWordFilter::Load(assets.Dir(), {"broken", "object"});
    EXPECT_FALSE(filter->LoadedAll());
    for (const char* source : {"broken", "object"}) {
        const std::string path = WordListBadWordFilter::ListPath(assets.Dir(), source).string();
        EXPECT_TRUE(log.Has("Bad-word list malformed: " + path + ": expected an array of texts")) << source;
        EXPECT_FALSE(filter->HasSource(source));
    }
    EXPECT_FALSE(filter->ContainsBadWord("alpha", {"broken", "object"}));
}

TEST(WordListBadWordFilterTest, EntriesThatAreNotWordsAreSkippedNotMatchedEverywhere) {
    test::LogCapture log;
    WordListBadWordFilter filter;
    // AddSource still succeeds when single entries are unusable. Two of the five are kept, and the
    // log counts entries from 0, so the empty text is entry 1 and the number 7 is entry 2.
    ASSERT_TRUE(filter.AddSource("mixed", R"(["alpha", "", 7, null, "beta"])", "mixed.json"));
    EXPECT_EQ(filter.WordCount("mixed"), 2u);
    EXPECT_TRUE(log.Has("Bad-word list mixed.json: entry 1 is not a non-empty text; skipped"));
    EXPECT_TRUE(log.Has("Bad-word list mixed.json: entry 2 is not a non-empty text; skipped"));
    // An empty entry, had it been kept, could be found in any text, this one included.
    EXPECT_FALSE(filter.ContainsBadWord("an ordinary text", {"mixed"}));
    EXPECT_TRUE(filter.ContainsBadWord("beta", {"mixed"}));
}

TEST(WordListBadWordFilterTest, IllFormedUtf8IsMatchedWithoutReadingPastIt) {
    WordListBadWordFilter filter;
    ASSERT_TRUE(filter.AddSource("test", R"(["alpha"])", "test"));
    // The byte ff never occurs in UTF-8, and c3 announces a second byte that the text does not
    // have. The word between them must still be found, with the bad bytes counting as no part of
    // it.
    EXPECT_TRUE(filter.ContainsBadWord("\xff alpha \xc3", {"test"}));
    EXPECT_FALSE(filter.ContainsBadWord("\xff\xfe\xfd", {"test"}));
}

}  // namespace
}  // namespace platform
