#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "platform/PlatformStore.h"

namespace engine::ui {
class Label;
class Button;
}  // namespace engine::ui

namespace Kestrune {

class DynamicLocalizedUILabel;
class IAPController;

// One purchasable product on a screen: its store id, its type, its grant and its labels. It
// registers itself under its id at creation (with "_b" in the second test group) and leaves the
// table when destroyed.
class IAPProduct : public engine::Component {
public:
    static constexpr const char* CLICKED_BUY_CONSUMABLE = "ClickedBuyConsumable";
    static constexpr const char* LOYALTY_POINTS_TERM = "SetLoyaltyPoints";

    engine::Ref<engine::ui::Label> priceLabel;
    std::string productID;
    platform::StoreProductType productType = platform::StoreProductType::Consumable;
    // The grant, run once per accepted purchase.
    std::function<void()> productPurchaseMethod;
    std::string successfulPurchaseTerm = "Purchase Successful";
    engine::Ref<engine::ui::Label> currencyValueLabel;
    engine::Ref<engine::ui::Label> previousValueLabel;
    engine::Ref<DynamicLocalizedUILabel> vipPointsLabel;
    engine::Ref<engine::ui::Button> purchaseButton;

    engine::Event<IAPProduct, const platform::StoreProduct&> PurchaseSuccessful;

    int currencyValue() const { return currencyValue_; }
    int loyaltyPoints() const { return loyaltyPoints_; }

    void PurchaseProduct();
    void SetCurrencyValue(int value);
    // Also shows the points on vipPointsLabel.
    void SetLoyaltyPoints(int points);
    void ScaleConsumableValue(int scaleFactor);
    void SetStorePrices();
    void SetStorePrice(engine::ui::Label& label);
    std::optional<platform::StoreProductMetadata> GetProductMetadata() const;
    void RaisePurchaseSuccessful(const platform::StoreProduct& product);

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Ref<IAPController> controller_;
    int currencyValue_ = 0;
    int loyaltyPoints_ = 0;
    engine::Connection successConnection_;
    engine::Connection initializedConnection_;
};

}  // namespace Kestrune
