/*
 * Holds the term tables in a map keyed by file stem, and a language counts as enabled exactly when
 * its table is in that map. The setters resolve a name or code to a Language and hand it to Apply,
 * which switches, calls the remember hook and raises LanguageChanged. Lookups read the current
 * table, and Render alone falls back to English and then to the term itself.
 */
#include "engine/i18n/Localization.h"

#include "engine/Log.h"
#include "engine/i18n/TextDirection.h"

namespace engine::i18n {

Localization& Localization::Shared() {
    static Localization instance;
    return instance;
}

bool Localization::LoadTables(const std::filesystem::path& directory) {
    bool ok = true;
    for (const auto& language : LANGUAGES) {
        const auto file = directory / (std::string(language.fileStem) + ".json");
        std::error_code error;
        // With the error_code overload a file system error does not throw but reads as a missing
        // file.
        if (!std::filesystem::exists(file, error)) {
            if (language.name == ENGLISH.name) {
                Log::Error("Term table '" + file.string() + "' is missing");
                ok = false;
            }
            continue;
        }
        auto table = TermTable::Load(file);
        // A malformed file leaves the table already held for that language in place, and the loop
        // goes on to the others.
        if (!table) {
            ok = false;
            continue;
        }
        tables_.insert_or_assign(language.fileStem, std::move(*table));
    }
    return ok;
}

void Localization::SetTable(const Language& language, TermTable table) {
    // The map key is a string_view, so the characters behind fileStem must outlive the map; the
    // stems in LANGUAGES are literals and do.
    tables_.insert_or_assign(language.fileStem, std::move(table));
}

void Localization::Reset() {
    tables_.clear();
    // LanguageChanged is not raised here, so listeners keep what they last showed.
    current_ = ENGLISH;
    rememberHook_ = nullptr;
}

std::vector<Language> Localization::EnabledLanguages() const {
    std::vector<Language> out;
    for (const auto& language : LANGUAGES)
        if (IsEnabled(language)) out.push_back(language);
    return out;
}

bool Localization::IsEnabled(const Language& language) const {
    return TableOf(language) != nullptr;
}

bool Localization::SetLanguage(std::string_view nameOrCode) {
    auto language = FindLanguageByName(nameOrCode);
    if (!language) language = FindLanguageByCode(nameOrCode);
    if (!language) {
        Log::Error("Unknown language '" + std::string(nameOrCode) + "'");
        return false;
    }
    return Apply(*language);
}

bool Localization::SetLanguageByCode(std::string_view code) {
    auto language = FindLanguageByCode(code);
    if (!language) {
        Log::Error("Unknown language code '" + std::string(code) + "'");
        return false;
    }
    return Apply(*language);
}

bool Localization::Apply(const Language& language) {
    if (!IsEnabled(language)) {
        Log::Error("Language '" + std::string(language.name) + "' has no term table");
        return false;
    }
    // Compared before current_ is overwritten. Setting the same language again still calls the
    // hook but does not raise the event.
    const bool changed = current_.name != language.name;
    current_ = language;
    if (rememberHook_) rememberHook_(current_);
    if (changed) LanguageChanged.Raise();
    return true;
}

const TermTable* Localization::TableOf(const Language& language) const {
    auto it = tables_.find(language.fileStem);
    return it == tables_.end() ? nullptr : &it->second;
}

bool Localization::TermExists(std::string_view term) const {
    const TermTable* master = TableOf(ENGLISH);
    return master && master->Has(term);
}

std::optional<std::string> Localization::GetTranslation(std::string_view term) const {
    const TermTable* table = TableOf(current_);
    if (!table) return std::nullopt;
    auto text = table->Find(term);
    if (!text) return std::nullopt;
    return FixRightToLeft(*text);
}

std::optional<std::string> Localization::Translate(std::string_view term) const {
    const std::string name(term);
    // A term found in the current table but not in English is logged and still returned.
    if (!TermExists(term))
        Log::Error("Could not get translation for: '" + name + "'. Please create term in the database");
    auto translation = GetTranslation(term);
    if (!translation)
        Log::Error("There is not translation for the term: '" + name + "'! Add the translation to the term");
    return translation;
}

std::string Localization::Render(std::string_view term, const NamedParameters& parameters) const {
    std::optional<std::string> text;
    if (const TermTable* table = TableOf(current_)) text = table->Find(term);
    // Find also gives none for an empty text, so an untranslated entry falls back to English too.
    if (!text)
        if (const TermTable* master = TableOf(ENGLISH)) text = master->Find(term);
    if (!text) text = std::string(term);
    // Parameters go in before reordering so their values land in display order with the rest.
    return FixRightToLeft(ApplyParameters(*text, parameters));
}

}  // namespace engine::i18n
