/*
 * Looks up a currency's entry in the bar and hands out its button or counter. Both getters go
 * through GetButtonInfo, so a currency without an entry is logged at each lookup and comes back as
 * null.
 */
#include "ui/framework/CurrencyUIManager.h"

#include <string>

#include "core/util/UIButtonExtention.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "ui/widgets/NumberDisplayLabel.h"

namespace Kestrune {

std::optional<CurrencyButtonInfo> CurrencyUIManager::GetButtonInfo(CurrencyName name) const {
    if (std::optional<CurrencyButtonInfo> info = currencyButtons.Find(name)) return info;
    engine::Log::Error("The currency bar has no entry for currency " +
                       std::to_string(static_cast<int>(name)));
    return std::nullopt;
}

// Null has two causes: no entry, which has been logged, or an entry whose button reference is
// empty, which has not.
engine::ui::Button* CurrencyUIManager::GetCurrencyButton(CurrencyName name) const {
    const auto info = GetButtonInfo(name);
    return info ? info->currencyButton.Get() : nullptr;
}

NumberDisplayLabel* CurrencyUIManager::GetCurrencyLabel(CurrencyName name) const {
    const auto info = GetButtonInfo(name);
    return info ? info->currencyLabel.Get() : nullptr;
}

void CurrencyUIManager::ActivateButtonsClickability(bool activate) {
    for (const CurrencyButtonInfo& info : currencyButtons.values)
        UIButtonExtention::ToggleClickability(info.currencyButton.Get(), activate);
}

}  // namespace Kestrune
