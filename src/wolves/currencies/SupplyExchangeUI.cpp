/*
 * Forwards presses of one offer's button to the ExchangeButtonPressed callback and writes the two
 * amounts as plain numbers.
 */
#include "wolves/currencies/SupplyExchangeUI.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Kestrune {

void SupplyExchangeUI::OnCreate() {
    engine::ui::Button* button = exchangeButton.Get();
    if (!button) return;
    // The button's handler keeps a Ref instead of this and resolves it on each press, so it does
    // nothing once Get yields null.
    engine::Ref<SupplyExchangeUI> self(this);
    button->onClick.Add({this, "RaiseExchangeButtonPressed"}, [self] {
        if (SupplyExchangeUI* ui = self.Get()) ui->RaiseExchangeButtonPressed();
    });
}

void SupplyExchangeUI::SetGivenSupplyLabel(int amount) {
    if (engine::ui::Label* label = givenSupplyLabel.Get()) label->SetText(std::to_string(amount));
}

void SupplyExchangeUI::SetRecievedSupplyLabel(int amount) {
    if (engine::ui::Label* label = recievedSupplyLabel.Get()) label->SetText(std::to_string(amount));
}

void SupplyExchangeUI::RaiseExchangeButtonPressed() {
    if (ExchangeButtonPressed) ExchangeButtonPressed();
}

}  // namespace Kestrune
