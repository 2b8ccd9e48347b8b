#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/i18n/Languages.h"
#include "engine/i18n/NamedParameter.h"
#include "engine/i18n/TermTable.h"

namespace engine::i18n {

// The term tables and the current language. English is the master table: a term exists when it is
// in English; another language may lack a translation for it.
class Localization {
public:
    static Localization& Shared();

    // Reads <directory>/<fileStem>.json for every language that has one. English must be there.
    // Returns false when English is missing or any present table is malformed (each logged).
    bool LoadTables(const std::filesystem::path& directory);
    void SetTable(const Language& language, TermTable table);
    // Back to no tables and English, without the remember hook firing.
    void Reset();

    // The languages with a term table, in the game's order.
    std::vector<Language> EnabledLanguages() const;
    bool IsEnabled(const Language& language) const;

    // By name ("German") or code ("de", "de-AT"). An unknown or table-less language is logged and
    // leaves the current one.
    bool SetLanguage(std::string_view nameOrCode);
    bool SetLanguageByCode(std::string_view code);
    const Language& CurrentLanguage() const { return current_; }
    std::string_view CurrentLanguageName() const { return current_.name; }
    std::string_view CurrentLanguageCode() const { return current_.code; }

    // Called with the new language after every successful set, so the app can save it.
    void SetLanguageRememberHook(std::function<void(const Language&)> hook) {
        rememberHook_ = std::move(hook);
    }

    bool TermExists(std::string_view term) const;
    // The current language's text, right-to-left fixed, parameters not applied; none when the
    // term has no translation. Logs nothing.
    std::optional<std::string> GetTranslation(std::string_view term) const;
    // GetTranslation, logging a term missing from the table and a term without translation.
    std::optional<std::string> Translate(std::string_view term) const;
    // What a label bound to the term shows: the translation (English when the current language
    // lacks one, the term itself when no table has it) with parameters applied, then fixed.
    std::string Render(std::string_view term, const NamedParameters& parameters = {}) const;

    // Raised after the current language changed; bound labels re-render on it.
    Event<Localization> LanguageChanged;

private:
    bool Apply(const Language& language);
    const TermTable* TableOf(const Language& language) const;

    std::map<std::string_view, TermTable> tables_;  // by file stem
    Language current_ = ENGLISH;
    std::function<void(const Language&)> rememberHook_;
};

}  // namespace engine::i18n
