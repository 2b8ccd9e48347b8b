#pragma once

#include <functional>
#include <string>

#include "core/time/GemSpendEventArgs.h"
#include "core/util/CurrencyName.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/framework/PopupWindow.h"

namespace engine::ui {
class Button;
class Label;
class Sprite;
}  // namespace engine::ui

namespace Kestrune {

class DynamicLocalizedUILabel;
class Supply;

// One shortage of gold or meat: the player pays gems for what is missing, the popup takes the whole
// stock of the short currency, and the caller's action runs. Made for one use and destroyed two
// seconds after it closes.
class NeedMoreCurrencyPopup : public PopupWindow {
public:
    static constexpr double DESTROY_DELAY = 2.0;

    engine::Ref<engine::ui::Sprite> supplySprite;
    engine::Ref<DynamicLocalizedUILabel> headerLabel;
    engine::Ref<DynamicLocalizedUILabel> bodyLabel;
    engine::Ref<engine::ui::Label> costLabel;
    engine::Ref<engine::ui::Button> spendButton;
    engine::Ref<engine::ui::Button> closeButton;

    engine::Event<NeedMoreCurrencyPopup, NeedMoreCurrencyPopup&, const GemSpendEventArgs&>
        GemsSpentForCurrency;

    // Meat is short for meat; any other currency means gold.
    void Initialise(std::function<void()> action, CurrencyName resource, int cost, std::string bodyTerm);
    // Short of gems, the buy-gems popup opens over this one and nothing is spent.
    void SpendGems();
    void CloseDialog();

    int GemCost() const { return gemCost_; }
    int Missing() const { return missing_; }
    Supply* SupplyToUse() const { return supplyToUse_; }

private:
    // Worked out at every look: the stock may change while the popup is open.
    void Refresh();

    std::function<void()> actionToPerformWhenSpent_;
    Supply* supplyToUse_ = nullptr;
    int cost_ = 0;
    int missing_ = 0;
    int gemCost_ = 0;
    std::string bodyTerm_;
    bool closed_ = false;
};

}  // namespace Kestrune
