/*
 * Finds listed words in a text by folding both sides with the same InvariantText::FoldForMatching
 * and searching for one in the other. Load reads a file per source and hands its content to
 * AddSource, which stores the folded words, each with a flag for every edge that must stand apart.
 * ContainsBadWord folds the text once, then tries the words of the asked sources until one hits.
 */
#include "platform/WordListBadWordFilter.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"
#include "platform/InvariantText.h"

namespace platform {

namespace {

// The text is already folded, and the flags are worked out from that folded form, so they fit what
// is searched for.
struct Word {
    icu::UnicodeString text;
    bool boundedStart = false;
    bool boundedEnd = false;
};

// Combining marks count along with letters and digits, so a hit followed by a loose accent is
// still seen as part of a longer word.
bool IsWordCharacter(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_ALPHABETIC) || u_isdigit(c) || (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0;
}

// Scripts whose writing puts no blank between words (or glues particles to them).
bool IsUnspacedScript(UChar32 c) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(c, &status);
    // A character whose script can't be told is treated as spaced, so it still asks for a
    // boundary.
    if (U_FAILURE(status)) return false;
    return script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA ||
           script == USCRIPT_HANGUL;
}

// Each edge is judged alone: a word folded to "ab漢" is bounded at the start only, so it hits in
// "ab漢字" but not in "xab漢". A symbol at an edge asks for no gap.
bool NeedsBoundary(UChar32 edge) {
    return IsWordCharacter(edge) && !IsUnspacedScript(edge);
}

Word MakeWord(std::string_view utf8) {
    Word word;
    word.text = InvariantText::FoldForMatching(utf8);
    if (!word.text.isEmpty()) {
        word.boundedStart = NeedsBoundary(word.text.char32At(0));
        // char32At gives the whole character even when the last unit is the second half of a
        // surrogate pair.
        word.boundedEnd = NeedsBoundary(word.text.char32At(word.text.length() - 1));
    }
    return word;
}

// Offsets are UTF-16 units. The start and end of the text count as a gap, and a neighbour of any
// script, Han included, counts as a letter against a bounded edge.
bool StandsApart(const icu::UnicodeString& text, int32_t start, const Word& word) {
    const int32_t end = start + word.text.length();
    // moveIndex32 steps back one whole character, so a surrogate pair before the hit is tested as
    // one.
    if (word.boundedStart && start > 0 && IsWordCharacter(text.char32At(text.moveIndex32(start, -1)))) {
        return false;
    }
    if (word.boundedEnd && end < text.length() && IsWordCharacter(text.char32At(end))) return false;
    return true;
}

bool Holds(const icu::UnicodeString& text, const Word& word) {
    // A rejected hit doesn't end the search, which resumes one unit further on: for "ass" in
    // "class ass" the hit at 2 fails on the "l" before it, and the one at 6 is accepted.
    for (int32_t at = text.indexOf(word.text); at >= 0; at = text.indexOf(word.text, at + 1)) {
        if (StandsApart(text, at, word)) return true;
    }
    return false;
}

}  // namespace

// std::less<> lets the map be searched with a string_view without building a string.
struct WordListBadWordFilter::Lists {
    std::map<std::string, std::vector<Word>, std::less<>> bySource;
};

WordListBadWordFilter::WordListBadWordFilter() : lists_(std::make_unique<Lists>()) {}
// Defined here because unique_ptr needs the complete Lists to delete it.
WordListBadWordFilter::~WordListBadWordFilter() = default;

std::filesystem::path WordListBadWordFilter::ListPath(const std::filesystem::path& assetsDirectory,
                                                      std::string_view source) {
    return assetsDirectory / "badwords" / (std::string(source) + ".json");
}

std::unique_ptr<WordListBadWordFilter> WordListBadWordFilter::Load(
    const std::filesystem::path& assetsDirectory, const std::vector<std::string>& sources) {
    auto filter = std::make_unique<WordListBadWordFilter>();
    for (const std::string& source : sources) {
        const std::filesystem::path path = ListPath(assetsDirectory, source);
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            engine::Log::Error("Bad-word list missing: " + path.string());
            filter->loadedAll_ = false;
            continue;
        }
        std::ostringstream content;
        content << file.rdbuf();
        if (!filter->AddSource(source, content.str(), path.string())) filter->loadedAll_ = false;
    }
    return filter;
}

bool WordListBadWordFilter::AddSource(std::string_view source, std::string_view json,
                                      std::string_view origin) {
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_array()) {
        engine::Log::Error("Bad-word list malformed: " + std::string(origin) +
                           ": expected an array of texts");
        return false;
    }
    std::vector<Word> words;
    words.reserve(parsed.size());
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        const nlohmann::json& entry = parsed[i];
        // An empty word would match every text, so it is never taken.
        Word word = entry.is_string() ? MakeWord(entry.get_ref<const std::string&>()) : Word{};
        // Catches both a non-text entry, which became a blank Word, and a text that folds to
        // nothing.
        if (word.text.isEmpty()) {
            engine::Log::Warning("Bad-word list " + std::string(origin) + ": entry " + std::to_string(i) +
                                 " is not a non-empty text; skipped");
            continue;
        }
        words.push_back(std::move(word));
    }
    // Replaces the words of a source added before. An empty array still registers its source, with
    // a count of 0.
    lists_->bySource[std::string(source)] = std::move(words);
    return true;
}

bool WordListBadWordFilter::ContainsBadWord(std::string_view text,
                                            const std::vector<std::string>& sources) const {
    const icu::UnicodeString folded = InvariantText::FoldForMatching(text);
    for (const std::string& source : sources) {
        const auto found = lists_->bySource.find(source);
        // An unknown source adds no hits and isn't reported.
        if (found == lists_->bySource.end()) continue;
        for (const Word& word : found->second) {
            if (Holds(folded, word)) return true;
        }
    }
    return false;
}

bool WordListBadWordFilter::HasSource(std::string_view source) const {
    return lists_->bySource.find(source) != lists_->bySource.end();
}

std::size_t WordListBadWordFilter::WordCount(std::string_view source) const {
    const auto found = lists_->bySource.find(source);
    return found == lists_->bySource.end() ? 0 : found->second.size();
}

}  // namespace platform
