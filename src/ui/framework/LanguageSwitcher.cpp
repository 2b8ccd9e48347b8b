/*
 * Keeps the enabled language names and an index into them, and turns button presses into language
 * changes. OnBegin fills both and subscribes to LanguageChanged; a press moves the index with
 * wrap-around and leaves the rest to ApplySelected. The presses do not write the label:
 * ShowCurrent does, at the begin step and on LanguageChanged.
 */
#include "ui/framework/LanguageSwitcher.h"

#include "engine/Log.h"
#include "engine/i18n/Languages.h"
#include "engine/i18n/Localization.h"
#include "ui/framework/UISounds.h"

namespace Kestrune {

void LanguageSwitcher::OnBegin() {
    auto& localization = engine::i18n::Localization::Shared();
    languages.clear();
    selectedLanguageIt = -1;
    for (const auto& language : localization.EnabledLanguages()) {
        // Taken before the push, so the size equals the position this name is about to get: the
        // third language gets 2.
        if (language.name == localization.CurrentLanguageName())
            selectedLanguageIt = static_cast<int>(languages.size());
        languages.emplace_back(language.name);
    }
    languageChanged_ = localization.LanguageChanged.Subscribe([this] { ShowCurrent(); });
    ShowCurrent();
}

void LanguageSwitcher::OnDestroy() {
    // Drops the connection, whose callback captures `this`.
    languageChanged_ = {};
}

void LanguageSwitcher::ShowCurrent() {
    if (engine::ui::Label* label = currentLanguageLabel.Get())
        label->SetText(std::string(engine::i18n::Localization::Shared().CurrentLanguageName()));
}

void LanguageSwitcher::ChangeLanguageUp() {
    UISounds::PlayForwardButton();
    if (languages.empty()) {
        engine::Log::Warning("LanguageSwitcher: no languages to switch to");
        return;
    }
    // An unmatched -1 becomes 0, the first language; with three languages, 2 becomes 3 and wraps
    // to 0.
    ++selectedLanguageIt;
    if (selectedLanguageIt >= static_cast<int>(languages.size())) selectedLanguageIt = 0;
    ApplySelected();
}

void LanguageSwitcher::ChangeLanguageDown() {
    UISounds::PlayForwardButton();
    if (languages.empty()) {
        engine::Log::Warning("LanguageSwitcher: no languages to switch to");
        return;
    }
    --selectedLanguageIt;
    // Both 0 and an unmatched -1 end up below zero and wrap to the last language.
    if (selectedLanguageIt < 0) selectedLanguageIt = static_cast<int>(languages.size()) - 1;
    ApplySelected();
}

// Needs a non-empty list and an index inside it, which both callers ensure before the call. A name
// that is not found leaves the language unchanged.
void LanguageSwitcher::ApplySelected() {
    auto& localization = engine::i18n::Localization::Shared();
    const auto language =
        engine::i18n::FindLanguageByName(languages[static_cast<std::size_t>(selectedLanguageIt)]);
    // Setting goes through the remember hook and is applied even when already current.
    if (language) localization.SetLanguageByCode(language->code);
    engine::Log::Info("Language set to:" + std::string(localization.CurrentLanguageName()));
}

}  // namespace Kestrune
