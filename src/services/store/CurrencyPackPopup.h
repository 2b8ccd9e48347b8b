#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Service.h"
#include "ui/framework/PopupWindow.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui
namespace platform {
struct StoreProduct;
}

namespace Kestrune {

class CurrencyIapWindow;
class DynamicLocalizedUILabel;
class IAPProduct;
class MoreGemsAdPopup;

// The buy-gems popup: offers the smallest gem pack that covers the gems missing for a purchase,
// with its store price and loyalty points, and leads on to the currency window. Its battle form
// shows the same offer without touching the popup stack (the battle is paused under it).
class CurrencyPackPopup : public PopupWindow {
public:
    static constexpr const char* GEM_PACK_POPUP_SOURCE = "GemPackPopup";
    static constexpr const char* BODY_TERM = "NeedMoreGemsBody";
    static constexpr const char* LOYALTY_POINTS_TERM = "SetLoyaltyPoints";
    static constexpr const char* AD_SWITCH_KEY = "GemPopupAd_bool";
    static constexpr const char* AD_MAX_VALUE_KEY = "GemPopupMaxValue_int";

    // Editor data: the packs smallest first, one picture each.
    std::vector<engine::Ref<IAPProduct>> gemPackProducts;
    std::vector<engine::Ref<engine::GameObject>> gemPackSprites;
    engine::Ref<CurrencyIapWindow> iapWindow;
    engine::Ref<DynamicLocalizedUILabel> bodyLabel;
    engine::Ref<engine::ui::Label> currencyValueLabel;
    engine::Ref<DynamicLocalizedUILabel> loyaltyPointsLabel;
    engine::Ref<engine::ui::Label> costLabel;
    engine::Ref<engine::ui::Button> purchaseButton;
    engine::Ref<engine::ui::Button> otherPacksButton;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<MoreGemsAdPopup> adPopup;

    engine::Event<CurrencyPackPopup> PackPopupClosed;
    engine::Event<CurrencyPackPopup> PackPopupPurchased;
    // The source and the purchase's transaction id.
    engine::Event<CurrencyPackPopup, const std::string&, const std::string&> GemPackBought;

    IAPProduct* CurrentProduct() const { return currentProduct_.Get(); }
    bool ShowingInBattle() const { return showingInBattle_; }
    int GemsNeeded() const { return gemsNeeded_; }

    void ShowPackToBuy(int gemCost);
    void ShowPackBattleView(int gemCost);
    void Close();
    // Buys the pack on offer; the pack's own grant pays the gems.
    void PurchaseProduct();
    void ShowOtherPacks();
    // The success handler of one buy press: the pack on offer was bought.
    void PackPurchased(const platform::StoreProduct& product);

    // The scene's one buy-gems popup is engine::Service<CurrencyPackPopup>.
    void OnBegin() override;
    void OnDestroy() override;

private:
    // False when there is no pack to offer.
    bool ChoosePack(int gemCost);
    bool AdOffered() const;
    void DropPurchaseHandlers();

    engine::Ref<IAPProduct> currentProduct_;
    bool showingInBattle_ = false;
    int gemsNeeded_ = 0;
    engine::Connection purchased_;
    engine::Connection failed_;
};

}  // namespace Kestrune
