/*
 * Announces an unlocked wolf kind by name and closes on either of its two buttons, which share one
 * handler.
 */
#include "habitats/WolfUnlockedPopup.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/i18n/Term.h"
#include "engine/ui/Button.h"
#include "ui/framework/UISounds.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

void WolfUnlockedPopup::Initialise() {
    // Either button may be missing from the template.
    for (auto* button : {okButton.Get(), closeButton.Get()})
        if (button) button->onClick.Add({this, "CloseDialog"}, [this] { CloseDialog(); });
}

void WolfUnlockedPopup::SetWolfName(std::string_view wolfName) {
    if (descLabel)
        descLabel->SetTextFromTerm(engine::i18n::NamedParameter{"HORSENAME", std::string(wolfName)},
                                   engine::i18n::Term("InfoLabel_HorseUnlocked"));
}

void WolfUnlockedPopup::CloseDialog() {
    // The hide folds the children.
    Hide();
    // The manager plays it itself as the screen comes back.
    if (!HasManager()) UISounds::PlayBackButton();
    // The delay keeps the object alive while the hide plays; destroying it at once would cut the
    // folding short.
    engine::Engine::Get().Destroy(&Owner(), DESTROY_DELAY);
}

}  // namespace Kestrune
