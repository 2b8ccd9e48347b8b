/*
 * Checks the tests for bad words, the fixed lists behind them, the whitespace clean-up and the
 * ready-made player names. One fixture runs against the word lists in the assets folder; the other
 * swaps in a recorder that shows which sources were asked and with what text. The filter and the
 * language provider are static, so both fixtures clear them after a test. Further tests examine
 * the lists themselves, because matching lower-cased text relies on how the entries are written.
 */
#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/ulocdata.h>
#include <unicode/unistr.h>
#include <unicode/uset.h>

#include <set>
#include <string>
#include <vector>

#include "core/util/FixedPlayerNames.h"
#include "core/util/ProfanityCheck.h"
#include "engine/Random.h"
#include "platform/InvariantText.h"
#include "platform/RecordingBadWordFilter.h"
#include "support/LogCapture.h"

namespace Kestrune {
namespace {

// Wires the word lists of the repository and a settable current language for one test.
class ProfanityCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on lists that
        // did not load.
        ASSERT_TRUE(ProfanityCheck::UseWordListFilter(KESTRUNE_SOURCE_ASSETS_DIR));
        // The provider reads the member at the time of the call, so a test changes language by
        // assigning to it. It captures this fixture and therefore has to be removed in TearDown.
        ProfanityCheck::SetCurrentLanguageProvider([this] { return language; });
    }
    void TearDown() override {
        ProfanityCheck::SetBadWordFilter(nullptr);
        ProfanityCheck::SetCurrentLanguageProvider(nullptr);
    }

    std::string language = "English";
};

// Same, with a recording filter in place of the word lists.
class ProfanityCheckSourcesTest : public ProfanityCheckTest {
protected:
    // Replaces the base version without calling it, so the word lists are not loaded. The
    // inherited TearDown undoes both settings.
    void SetUp() override {
        ProfanityCheck::SetBadWordFilter(recorder);
        ProfanityCheck::SetCurrentLanguageProvider([this] { return language; });
    }

    // Ownership is shared with the checker, which lets a test read the queries and change the
    // answer after handing the filter over.
    std::shared_ptr<platform::RecordingBadWordFilter> recorder =
        std::make_shared<platform::RecordingBadWordFilter>();
};

struct Sample {
    // Must be spelled exactly as the checker knows it; another spelling counts as unknown, and the
    // sentence would be tried against the global and English sources alone.
    const char* language;
    const char* text;
};

// A few ordinary sentences of every language the game runs in, with their own letters and marks.
const Sample SAMPLES[] = {
    {"English", "The wolves are resting in the forest tonight."},
    {"English", "Would you like to play a game with me?"},
    {"English", "It's a beautiful day; the pack is hungry: let's hunt (quietly)! \"Now\", she said."},
    {"French", "Les loups dorment près de la rivière."},
    {"French", "« Où est passé le petit louveteau ? » demanda-t-elle."},
    {"French", "Ça m'intéresse beaucoup, merci ! Mon cœur bat très fort ; Noël approche."},
    {"German", "Die Wölfe laufen über die Straße."},
    {"German", "„Wie heißt du?“, fragte der große Bär."},
    {"German", "Äpfel, Öl und Übermut – das ist schön."},
    {"Italian", "Il lupo è già andato via, perché aveva fame."},
    {"Italian", "Più tardi andremo là, così vedrai la città."},
    {"Italian", "Com'è bella questa foresta!"},
    {"Japanese", "オオカミたちは森で静かに眠っています。"},
    {"Japanese", "「一緒に遊ぼう！」と子供が言いました。"},
    {"Japanese", "今日はとても良い天気ですね、散歩に行きましょうか？"},
    {"Korean", "늑대들이 숲에서 조용히 자고 있어요."},
    {"Korean", "오늘 날씨가 정말 좋네요!"},
    {"Korean", "우리 같이 사냥하러 갈까요?"},
    {"Portuguese", "Os lobos estão caçando na floresta."},
    {"Portuguese", "Você já viu a lua hoje à noite?"},
    {"Portuguese", "A canção é tão bonita; não é, irmão?"},
    {"Chinese (Simplified)", "狼群在森林里安静地睡觉。"},
    {"Chinese (Simplified)", "你好！今天天气怎么样？"},
    {"Chinese (Simplified)", "我们一起去打猎吧，好吗？"},
    {"Spanish", "¿Dónde están los lobos esta mañana?"},
    {"Spanish", "¡Qué bonito es el bosque en otoño!"},
    {"Spanish", "El niño pequeño corrió hacia su mamá."},
    {"Russian", "Волки спят в тёмном лесу."},
    {"Russian", "«Как тебя зовут?» — спросил медведь."},
    {"Russian", "Сегодня очень хорошая погода, пойдём гулять!"},
    {"Polish", "Wilki śpią spokojnie w lesie."},
    {"Polish", "„Gdzie jest mój źrebak?” — zapytała dziewczynka."},
    {"Polish", "Żółw i łabędź pływają po jeziorze."},
    {"Swedish", "Vargarna sover i skogen."},
    {"Swedish", "Hur mår du i dag? Jag mår bra, tack!"},
    {"Swedish", "Älgen åt blåbär på ängen."},
};

TEST_F(ProfanityCheckTest, OrdinarySentencesOfEveryLanguagePass) {
    for (const Sample& sample : SAMPLES) {
        language = sample.language;
        EXPECT_FALSE(ProfanityCheck::CheckForProfanityForgiven(sample.text)) << sample.text;
        EXPECT_FALSE(ProfanityCheck::CheckForProfanityAll(sample.text)) << sample.text;
        // Upper-cased, as a player might type them, they still pass.
        icu::UnicodeString upper = icu::UnicodeString::fromUTF8(sample.text);
        // The root locale keeps the result independent of the machine's language settings.
        // Upper-casing can change letters for good: "Straße" becomes "STRASSE", which lower-cases
        // to "strasse", so this is a different text from the one above.
        upper.toUpper(icu::Locale::getRoot());
        EXPECT_FALSE(ProfanityCheck::CheckForProfanityForgiven(platform::InvariantText::ToUtf8(upper)))
            << sample.text;
    }
}

TEST_F(ProfanityCheckTest, UpperCaseTextHitsLowerCaseEntries) {
    EXPECT_TRUE(ProfanityCheck::CheckForProfanityHeavy("You MOTHERFUCKER"));
    EXPECT_TRUE(ProfanityCheck::CheckForProfanityHeavy("ты СУКА"));         // Cyrillic folds too
    EXPECT_TRUE(ProfanityCheck::CheckForProfanityHidden("SCHEIẞE"));        // capital sharp s folds to ß
    EXPECT_TRUE(ProfanityCheck::CheckForProfanityHidden("Encule\u0301!"));  // decomposed é
    EXPECT_TRUE(ProfanityCheck::CheckForProfanityForgiven("You are STUPID"));
    EXPECT_TRUE(ProfanityCheck::CheckForProfanityForgiven("ΑΛΦΑ"));  // Greek capitals fold to forgiven α
    // The lists match inside longer words: there is no word-boundary rule.
    EXPECT_TRUE(ProfanityCheck::CheckForProfanityHeavy("xxbitchesxx"));
    EXPECT_FALSE(ProfanityCheck::CheckForProfanityHeavy("A friendly wolf"));
}

TEST_F(ProfanityCheckTest, AForgivenSymbolAloneFailsOnlyTheForgivenTest) {
    for (const char* text : {"#", "wolf@home", "~~~", "₿", "pack ♥", "λ", "100%", "a|b"}) {
        EXPECT_TRUE(ProfanityCheck::CheckForProfanityForgiven(text)) << text;
        EXPECT_FALSE(ProfanityCheck::CheckForProfanityHeavy(text)) << text;
        EXPECT_FALSE(ProfanityCheck::CheckForProfanityHidden(text)) << text;
        // The combined test includes the forgiven list, so it fails the text although the heavy
        // and hidden tests both let it pass.
        EXPECT_TRUE(ProfanityCheck::CheckForProfanityAll(text)) << text;
    }
}

TEST_F(ProfanityCheckTest, HiddenTestAsksTheWordListsOfTheLanguage) {
    // Not in the fixed lists; only the word lists of the filter know these.
    EXPECT_TRUE(ProfanityCheck::CheckForProfanityHidden("what an ASS"));
    EXPECT_FALSE(ProfanityCheck::CheckForProfanityHidden("a classic passion"));  // whole words only there
    language = "Japanese";
    // There are no blanks around the word, and it still has to be found, so the whole-word rule
    // cannot depend on blanks here.
    EXPECT_TRUE(ProfanityCheck::CheckForProfanityHidden("これはアナルです"));
    EXPECT_TRUE(ProfanityCheck::CheckForProfanityAll("これはアナルです"));
}

TEST_F(ProfanityCheckTest, EveryFixedNameIsAcceptable) {
    for (int i = 0; i < FixedPlayerNames::SINGLE_NAME_COUNT; ++i) {
        const std::string_view name = FixedPlayerNames::SingleNameAt(i);
        // The language stays at its initial "English", so the names are tried against the global
        // and English sources besides the fixed lists.
        EXPECT_FALSE(ProfanityCheck::CheckForProfanityAll(std::string(name))) << name;
    }
}

TEST_F(ProfanityCheckSourcesTest, AnUnknownLanguageConsultsOnlyGlobalAndEnglish) {
    struct Case {
        const char* language;
        std::vector<std::string> sources;
    };
    // The global and English sources come first in each row and a known language adds its own.
    // "English" adds nothing, because its source is already there, and "Chinese (Simplified)" maps
    // to the shorter "chinese".
    const Case cases[] = {
        {"Klingon", {"_global", "english"}},
        {"", {"_global", "english"}},
        {"english", {"_global", "english"}},  // names are matched exactly
        {"English", {"_global", "english"}},
        {"French", {"_global", "english", "french"}},
        {"Chinese (Simplified)", {"_global", "english", "chinese"}},
        {"Swedish", {"_global", "english", "swedish"}},
    };
    for (const Case& c : cases) {
        language = c.language;
        // Without this, queries of earlier rows would add up and the count of one below would fail
        // from the second row on.
        recorder->Clear();
        EXPECT_FALSE(ProfanityCheck::CheckForProfanityHidden("Hello There"));
        ASSERT_EQ(recorder->Queries().size(), 1u) << c.language;
        EXPECT_EQ(recorder->Queries()[0].sources, c.sources) << c.language;
        EXPECT_EQ(recorder->Queries()[0].text, "hello there");  // the filter gets the lower-cased text
    }
}

TEST_F(ProfanityCheckSourcesTest, NoLanguageProviderCountsAsAnUnknownLanguage) {
    ProfanityCheck::SetCurrentLanguageProvider(nullptr);
    ProfanityCheck::CheckForProfanityHidden("hello");
    ASSERT_EQ(recorder->Queries().size(), 1u);
    EXPECT_EQ(recorder->Queries()[0].sources, (std::vector<std::string>{"_global", "english"}));
}

TEST_F(ProfanityCheckSourcesTest, AHitOfTheHiddenListNeedsNoFilter) {
    EXPECT_TRUE(ProfanityCheck::CheckForProfanityHidden("total BULLSHIT"));
    // The fixed list had already decided, so the filter was not asked. From here on the recorder
    // answers yes, and the harmless text can be hit through the filter alone.
    EXPECT_TRUE(recorder->Queries().empty());
    recorder->SetAnswer(true);
    EXPECT_TRUE(ProfanityCheck::CheckForProfanityHidden("whatever the filter says"));
    EXPECT_TRUE(ProfanityCheck::CheckForProfanityAll("whatever the filter says"));
}

TEST_F(ProfanityCheckSourcesTest, AllStopsAtTheFirstHitInItsOrder) {
    // With a filter that says yes to everything, the results cannot show who found the hit; the
    // recorded queries do. "fine" is on no fixed list, so it is the one text that gets through to
    // the filter.
    recorder->SetAnswer(true);
    EXPECT_TRUE(ProfanityCheck::CheckForProfanityAll("cunt"));  // heavy hit: the filter is not asked
    EXPECT_TRUE(ProfanityCheck::CheckForProfanityAll("#"));     // forgiven hit: neither
    EXPECT_TRUE(recorder->Queries().empty());
    EXPECT_TRUE(ProfanityCheck::CheckForProfanityAll("fine"));
    EXPECT_EQ(recorder->Queries().size(), 1u);
}

TEST(ProfanityCheckWithoutFilterTest, OnlyTheHiddenListIsCheckedAndThatIsLoggedOnce) {
    test::LogCapture log;
    ProfanityCheck::SetBadWordFilter(nullptr);
    EXPECT_TRUE(ProfanityCheck::CheckForProfanityHidden("bullshit"));
    // The word lists would catch this text, but without a filter it passes. Asking twice shows
    // that the warning is not repeated.
    EXPECT_FALSE(ProfanityCheck::CheckForProfanityHidden("an ass"));
    EXPECT_FALSE(ProfanityCheck::CheckForProfanityHidden("an ass"));
    int warnings = 0;
    for (const engine::LogLine& line : log.Lines()) {
        if (line.text == "No bad-word filter set; only the fixed word lists are checked") ++warnings;
    }
    EXPECT_EQ(warnings, 1);
}

TEST(ProfanityCheckWhitespaceTest, RunsBecomeOneBlank) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A run shrinks to one blank wherever it stands, and the ends are not trimmed: two leading
    // blanks leave one. In "a \r\n\t b" five whitespace characters become a single blank.
    const Case cases[] = {
        {"a\tb", "a b"},
        {"a\nb", "a b"},
        {"a \r\n\t b", "a b"},
        {"  leading", " leading"},
        {"trailing \n", "trailing "},
        {"\t", " "},
        {"", ""},
        {"no change", "no change"},
        {"a\u00A0\u2003\u3000b", "a b"},  // no-break, em and ideographic spaces
        {"a\u2028b\u0085c", "a b c"},     // line separator and next line
        {"a\u200Bb", "a\u200Bb"},         // a zero-width space is not whitespace
        {"Волк\t\tи\nлиса", "Волк и лиса"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProfanityCheck::ReplaceWhitespace(c.text), c.expected) << c.text;
}

// Decodes UTF-8 so that the tests below can count characters instead of bytes: "♥" takes three
// bytes but is one character. The length is passed along because a string_view need not end in a
// null.
icu::UnicodeString Utf16(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

TEST(ProfanityCheckListsTest, ForgivenListHoldsTheKindsItShould) {
    int asciiSymbols = 0;
    int otherCharacters = 0;
    int words = 0;
    for (std::string_view entry : ProfanityCheck::forgivenBadwords) {
        const icu::UnicodeString text = Utf16(entry);
        // Counts code points, so a symbol stored as a surrogate pair is still one character and
        // not a word.
        if (text.countChar32() > 1) {
            ++words;
            continue;
        }
        const UChar32 c = text.char32At(0);
        if (c < 0x80) {
            ++asciiSymbols;
            // ICU's punctuation test covers "#" or "%" but not signs such as "~" and "|", which
            // Unicode files under symbols; hence the second mask.
            EXPECT_TRUE(u_ispunct(c) || (U_GET_GC_MASK(c) & U_GC_S_MASK)) << entry;
            // A sentence mark in the list would make ordinary sentences fail the forgiven test.
            EXPECT_EQ(std::string_view(".,!?'\":;-()").find(static_cast<char>(c)), std::string_view::npos)
                << "sentence mark " << entry;
        } else {
            ++otherCharacters;
        }
        // Limited to ASCII because letters such as "λ" are forgiven entries on purpose.
        EXPECT_FALSE(u_isalnum(c) && c < 0x80) << entry;
        EXPECT_FALSE(u_isUWhiteSpace(c)) << entry;
    }
    // Together these make 155 entries. Adding or removing one means changing the matching count
    // here.
    EXPECT_EQ(asciiSymbols, 20);
    EXPECT_EQ(otherCharacters, 118);
    EXPECT_EQ(words, 17);
}

TEST(ProfanityCheckListsTest, NoForgivenCharacterIsUsedByTheGamesLanguages) {
    // What each language writes in ordinary text: its letters (main and occasional) and its marks.
    const char* locales[] = {"en", "fr", "de", "it", "ja", "ko", "pt", "zh_Hans", "es", "ru", "pl", "sv"};
    USet* used = uset_openEmpty();
    for (const char* locale : locales) {
        // ICU calls do nothing when handed a status that already holds an error, so each step
        // starts with a fresh one.
        UErrorCode status = U_ZERO_ERROR;
        ULocaleData* data = ulocdata_open(locale, &status);
        ASSERT_TRUE(U_SUCCESS(status)) << locale;
        for (ULocaleDataExemplarSetType type :
             {ULOCDATA_ES_STANDARD, ULOCDATA_ES_AUXILIARY, ULOCDATA_ES_PUNCTUATION}) {
            UErrorCode setStatus = U_ZERO_ERROR;
            // Passing no set makes ICU create one, which the caller has to close. The case option
            // brings in the case variants of the letters.
            USet* set = ulocdata_getExemplarSet(data, nullptr, USET_CASE_INSENSITIVE, type, &setStatus);
            ASSERT_TRUE(U_SUCCESS(setStatus)) << locale << " " << type;
            uset_addAll(used, set);
            uset_close(set);
        }
        ulocdata_close(data);
    }
    // The currency signs of the game's countries, which the sets above do not carry.
    for (UChar32 sign : {0x20AC, 0x00A3, 0x00A5, 0x20A9, 0x20BD}) uset_add(used, sign);
    // Guards the loop below: with locale data missing, the set would be nearly empty and the check
    // would pass without comparing much.
    ASSERT_GT(uset_size(used), 3000);  // the kanji and hanzi are in

    for (std::string_view entry : ProfanityCheck::forgivenBadwords) {
        const icu::UnicodeString text = Utf16(entry);
        // Words are skipped because the set is asked about single characters, and ASCII because
        // marks like "#" are forgiven although languages use them.
        if (text.countChar32() != 1 || text.char32At(0) < 0x80) continue;
        EXPECT_FALSE(uset_contains(used, text.char32At(0))) << entry;
    }
    uset_close(used);
}

// The list length is a template parameter, so one helper serves arrays of different sizes.
template <std::size_t N>
void ExpectFoldedAndUnique(const std::array<std::string_view, N>& list, const char* name) {
    std::set<std::string_view> seen;
    for (std::string_view entry : list) {
        EXPECT_FALSE(entry.empty()) << name;
        // Checked text is lower-cased before it is compared, so an entry with a capital could
        // never match.
        EXPECT_EQ(platform::InvariantText::Lower(entry), entry) << name << ": " << entry;
        // Inserting an entry that is already there reports false.
        EXPECT_TRUE(seen.insert(entry).second) << name << " repeats " << entry;
    }
}

TEST(ProfanityCheckListsTest, EntriesAreLowerCaseAndUnique) {
    ExpectFoldedAndUnique(ProfanityCheck::heavyBadwords, "heavy");
    ExpectFoldedAndUnique(ProfanityCheck::hiddenBadwords, "hidden");
    ExpectFoldedAndUnique(ProfanityCheck::forgivenBadwords, "forgiven");
}

TEST(ProfanityCheckListsTest, FilterSourcesAreGlobalAndTheTwelveLanguages) {
    const std::vector<std::string> expected{"_global",  "english", "french",     "german",  "italian",
                                            "japanese", "korean",  "portuguese", "chinese", "spanish",
                                            "russian",  "polish",  "swedish"};
    // The comparison covers the order as well, with the global source first and English second, as
    // in the queries above.
    EXPECT_EQ(ProfanityCheck::FilterSources(), expected);
}

TEST(FixedPlayerNamesTest, ListsKeepTheirSizesAndRepeats) {
    EXPECT_EQ(FixedPlayerNames::fixedNames1.size(), 48u);
    EXPECT_EQ(FixedPlayerNames::fixedNames2.size(), 41u);
    EXPECT_EQ(FixedPlayerNames::fixedNames3.size(), 58u);
    // The sum of the three sizes, 48 + 41 + 58. A repeated name keeps both of its places, so
    // "Buster" takes two of the 147.
    EXPECT_EQ(FixedPlayerNames::SINGLE_NAME_COUNT, 147);
    EXPECT_EQ(FixedPlayerNames::fixedNames1[9], "Buster");
    EXPECT_EQ(FixedPlayerNames::fixedNames1[32], "Buster");
    EXPECT_EQ(FixedPlayerNames::fixedNames3[44], "Pheonix");  // the spelling the lists carry
}

TEST(FixedPlayerNamesTest, SingleNamesRunThroughTheListsEndToEnd) {
    struct Case {
        int index;
        const char* name;
    };
    // The rows sit on the seams between the lists: 47 ends the first, 48 starts the second, 88
    // ends it (48 + 41 - 1), 89 starts the third. Indices outside 0 to 146 are moved to the
    // nearest end.
    const Case cases[] = {{0, "Hercules"}, {47, "Akira"},  {48, "Willow"},   {88, "Dragon"},
                          {89, "Bandit"},  {146, "Comet"}, {-1, "Hercules"}, {147, "Comet"}};
    for (const Case& c : cases) EXPECT_EQ(FixedPlayerNames::SingleNameAt(c.index), c.name) << c.index;
}

TEST(FixedPlayerNamesTest, RandomNamesComeFromScriptedPicks) {
    engine::Random& source = engine::Random::Shared();
    // Unit values at the middle of the wanted slots: Alpha (1 of 48), Star (2 of 41), Wolf (5 of 58).
    source.Script({1.5f / 48, 2.5f / 41, 5.5f / 58});
    EXPECT_EQ(FixedPlayerNames::GetRandomName(), "Alpha Star-Wolf");
    // The extremes: 1.0 scales to 147, one past the last index, and must still give the last name.
    source.Script({0.0f, 1.0f});
    EXPECT_EQ(FixedPlayerNames::GetRandomSingleName(), "Hercules");
    EXPECT_EQ(FixedPlayerNames::GetRandomSingleName(), "Comet");
    source.Script({88.5f / 147});
    EXPECT_EQ(FixedPlayerNames::GetRandomSingleName(), "Dragon");
    // The source is shared, so the script is emptied; the seed then makes the 200 draws
    // repeatable.
    source.Script({});
    source.Seed(7);
    for (int i = 0; i < 200; ++i) {
        const std::string name = FixedPlayerNames::GetRandomSingleName();
        EXPECT_FALSE(name.empty());
    }
}

}  // namespace
}  // namespace Kestrune
