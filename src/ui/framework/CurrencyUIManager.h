#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/util/CurrencyName.h"
#include "engine/Component.h"
#include "ui/framework/CurrencyButtonDictionary.h"
#include "ui/framework/CurrencyButtonInfo.h"

namespace Kestrune {

// The currency bar at the top of the main screen: one button and one counter per currency.
class CurrencyUIManager : public engine::Component {
public:
    CurrencyButtonDictionary currencyButtons;

    std::optional<CurrencyButtonInfo> GetButtonInfo(CurrencyName name) const;
    // None for a currency the bar does not hold (logged).
    engine::ui::Button* GetCurrencyButton(CurrencyName name) const;
    NumberDisplayLabel* GetCurrencyLabel(CurrencyName name) const;

    // Tutorials and the chest show switch the bar's buttons off while they run.
    void ActivateButtonsClickability(bool activate);
};

}  // namespace Kestrune
