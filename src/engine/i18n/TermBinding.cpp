/*
 * Connects a term to the label beside it: creation subscribes to language changes, and enabling,
 * setting a term or a language change all end in Render.
 */
#include "engine/i18n/TermBinding.h"

#include "engine/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/ParameterHolder.h"
#include "engine/ui/Label.h"

namespace engine::i18n {

ui::Label* TermBinding::FindLabel() {
    // Looked up again while the reference is empty, so a label added later is found.
    if (!label_) label_ = Owner().GetComponent<ui::Label>();
    return label_.Get();
}

void TermBinding::OnCreate() {
    languageChanged_ = Localization::Shared().LanguageChanged.Subscribe([this] { Render(); });
}

void TermBinding::OnEnable() {
    Render();
}

void TermBinding::SetTerm(std::string term) {
    term_ = std::move(term);
    Render();
}

void TermBinding::Render() {
    // A cleared term leaves the label's text untouched.
    if (term_.empty()) return;
    ui::Label* label = FindLabel();
    if (!label) return;
    const ParameterHolder* holder = Owner().GetComponent<ParameterHolder>();
    label->SetText(Localization::Shared().Render(term_, holder ? holder->Parameters() : NamedParameters{}));
}

}  // namespace engine::i18n
