/*
 * Tests texts against three fixed word lists and, for the hidden test, a pluggable filter as well.
 * Lists and texts go through the same folding, so a match is a plain substring search. The filter
 * and the language provider sit in one shared state, which the setters fill and the hidden test
 * reads on each call. The filter gets lower-cased text and the sources chosen for the current
 * language.
 */
#include "core/util/ProfanityCheck.h"

#include <unicode/uchar.h>

#include "engine/Log.h"
#include "platform/BadWordFilter.h"
#include "platform/InvariantText.h"
#include "platform/WordListBadWordFilter.h"

namespace Kestrune {

namespace {

struct Wiring {
    std::shared_ptr<const platform::BadWordFilter> filter;
    std::function<std::string()> currentLanguage;
    // Keeps the missing-filter warning to one, however many texts are checked.
    bool warnedNoFilter = false;
};

Wiring& State() {
    static Wiring wiring;
    return wiring;
}

template <std::size_t N>
std::vector<icu::UnicodeString> Fold(const std::array<std::string_view, N>& entries) {
    std::vector<icu::UnicodeString> folded;
    folded.reserve(N);
    // Entries must be folded just as ContainsAny folds the text, or the two could differ in form
    // and never match.
    for (std::string_view entry : entries) folded.push_back(platform::InvariantText::FoldForMatching(entry));
    return folded;
}

bool ContainsAny(std::string_view text, const std::vector<icu::UnicodeString>& entries) {
    const icu::UnicodeString folded = platform::InvariantText::FoldForMatching(text);
    for (const icu::UnicodeString& entry : entries) {
        if (folded.indexOf(entry) >= 0) return true;
    }
    return false;
}

const std::vector<icu::UnicodeString>& Heavy() {
    // Folded once, on the first check, then reused, so a check folds just its text.
    static const std::vector<icu::UnicodeString> entries = Fold(ProfanityCheck::heavyBadwords);
    return entries;
}
const std::vector<icu::UnicodeString>& Hidden() {
    static const std::vector<icu::UnicodeString> entries = Fold(ProfanityCheck::hiddenBadwords);
    return entries;
}
const std::vector<icu::UnicodeString>& Forgiven() {
    static const std::vector<icu::UnicodeString> entries = Fold(ProfanityCheck::forgivenBadwords);
    return entries;
}

// The whitespace class of "\s": tab to carriage return, next line, and every space separator.
bool IsWhitespace(UChar32 c) {
    if ((c >= 0x09 && c <= 0x0D) || c == 0x85) return true;
    return (U_GET_GC_MASK(c) & (U_GC_ZS_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK)) != 0;
}

}  // namespace

bool ProfanityCheck::CheckForProfanityHeavy(std::string_view text) {
    return ContainsAny(text, Heavy());
}

bool ProfanityCheck::CheckForProfanityForgiven(std::string_view text) {
    return ContainsAny(text, Forgiven());
}

bool ProfanityCheck::CheckForProfanityHidden(std::string_view text) {
    // The fixed list comes first, so a hit needs neither filter nor language.
    if (ContainsAny(text, Hidden())) return true;
    Wiring& wiring = State();
    if (!wiring.filter) {
        if (!wiring.warnedNoFilter) {
            engine::Log::Warning("No bad-word filter set; only the fixed word lists are checked");
            wiring.warnedNoFilter = true;
        }
        // The text already passed the fixed list, so without a filter it is accepted.
        return false;
    }
    // Asked anew on each check, so a language change takes effect at once. Without a provider the
    // name is empty, which matches no table entry and leads to the fallback source.
    const std::string language = wiring.currentLanguage ? wiring.currentLanguage() : std::string();
    const std::string lowered = platform::InvariantText::Lower(text);
    return wiring.filter->ContainsBadWord(lowered, SourcesForLanguage(language));
}

bool ProfanityCheck::CheckForProfanityAll(std::string_view text) {
    // Stops at the first hit, so the filter is consulted last, for texts both other lists let
    // through.
    return CheckForProfanityHeavy(text) || CheckForProfanityForgiven(text) || CheckForProfanityHidden(text);
}

std::string ProfanityCheck::ReplaceWhitespace(std::string_view text) {
    const icu::UnicodeString source =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::UnicodeString result;
    bool inRun = false;
    // Steps by whole code points: a character outside the basic plane takes two UTF-16 units, and
    // stepping by one would read it twice.
    for (int32_t i = 0; i < source.length(); i = source.moveIndex32(i, 1)) {
        const UChar32 c = source.char32At(i);
        if (IsWhitespace(c)) {
            // Just the first whitespace of a run writes a blank: "a", tab, space, "b" becomes "a
            // b".
            if (!inRun) result.append(static_cast<UChar>(u' '));
            inRun = true;
        } else {
            result.append(c);
            inRun = false;
        }
    }
    return platform::InvariantText::ToUtf8(result);
}

std::vector<std::string> ProfanityCheck::SourcesForLanguage(std::string_view language) {
    // Stays the fallback when the language is not in the table.
    std::string_view source = FALLBACK_SOURCE;
    for (const LanguageSource& pair : languageToSource) {
        if (pair.language == language) source = pair.source;
    }
    std::vector<std::string> sources{std::string(GLOBAL_SOURCE), std::string(FALLBACK_SOURCE)};
    // The fallback is already in the list, so it is not added twice: "German" gives "_global",
    // "english", "german", while "English" gives just the first two.
    if (source != FALLBACK_SOURCE) sources.emplace_back(source);
    return sources;
}

std::vector<std::string> ProfanityCheck::FilterSources() {
    std::vector<std::string> sources{std::string(GLOBAL_SOURCE)};
    for (const LanguageSource& pair : languageToSource) sources.emplace_back(pair.source);
    return sources;
}

void ProfanityCheck::SetBadWordFilter(std::shared_ptr<const platform::BadWordFilter> filter) {
    State().filter = std::move(filter);
    // Allows the warning again should the filter later be set to null.
    State().warnedNoFilter = false;
}

bool ProfanityCheck::UseWordListFilter(const std::string& assetsDirectory) {
    std::shared_ptr<platform::WordListBadWordFilter> filter =
        platform::WordListBadWordFilter::Load(assetsDirectory, FilterSources());
    // Read before the move below, which leaves this pointer null.
    const bool loadedAll = filter->LoadedAll();
    SetBadWordFilter(std::move(filter));
    return loadedAll;
}

void ProfanityCheck::SetCurrentLanguageProvider(std::function<std::string()> provider) {
    State().currentLanguage = std::move(provider);
}

}  // namespace Kestrune
