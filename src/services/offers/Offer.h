#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Sprite;
}
namespace platform {
struct StoreProduct;
}

namespace Kestrune {

class IAPProduct;
class LoyaltyPointsUIParent;
class OfferUI;
class Supply;

// One discounted sale inside an offer group, priced in a supply (gems) or through a store product.
// Its kind decides what it gives; the base gives only the loyalty points of a store purchase.
class Offer : public engine::Component {
public:
    static constexpr const char* PURCHASED_SUFFIX = "HasBeenPurchased";
    static constexpr const char* NAME_TERM_PREFIX = "Offer_Name_";
    static constexpr const char* DESC_TERM_PREFIX = "Offer_Desc_";
    static constexpr const char* PERCENT_OFF_TERM = "50% off";

    engine::Ref<OfferUI> offerUI;
    // Raised with the offer's unique name once a purchase is complete; the group and analytics listen.
    engine::Event<Offer, const std::string&> OfferPurchased;
    float percentOff = 0;
    std::string UNIQUE_OFFER_NAME_TERM;
    // When set, the offer is store-priced: sold through the store as this product.
    engine::Ref<IAPProduct> iapProduct;
    int cost = 0;
    Supply* supply = nullptr;
    engine::Ref<engine::ui::Sprite> currencySprite;
    engine::Ref<LoyaltyPointsUIParent> loyaltyPointHandler;
    int loyaltyPoints = 0;

    ~Offer() override;

    bool HasBeenPurchased() const;
    void SetHasBeenPurchased(bool purchased);
    virtual OfferUI* GetOfferUI() const { return offerUI.Get(); }

    void ShowOffer();
    virtual void Purchase();
    void HideOffer();
    void HideOffer(bool sameNextOffer);
    void ShowOfferAgain();
    // The store-success handler of a store-priced offer: the purchase was accepted.
    void AllocateProduct(const platform::StoreProduct& product);

    // A store-priced offer listens to its product from its creation, so a purchase the store
    // delivers again at a start (the game was killed before it was confirmed) gets the offer's grant.
    void OnCreate() override { BindProduct(); }
    void OnBegin() override { BindProduct(); }
    // Prices the offer by a store product found after its creation, and listens to it at once.
    void SetStoreProduct(IAPProduct* product);

    virtual void AllocatePurchase();
    virtual void Show() {}
    virtual void Hide(bool) {}
    virtual void Hide() {}
    virtual void ClearOffer();
    virtual void ResetOffer() { SetHasBeenPurchased(false); }
    virtual void RaiseOfferPurchased();

    // What a data file may give as percentOff: a fraction from 0 up to, not including, 1.
    static bool ValidPercentOff(float value) { return value >= 0.0f && value < 1.0f; }

    // The texts the panel shows, kept apart so a reader can check them.
    static std::string PercentText(float percentOff);
    static std::string PreviousSupplyCost(int cost, float percentOff);
    // In the current language's number text.
    static std::string PreviousStorePrice(double price, float percentOff);

private:
    void UnwireBuyButton();
    // Binds AllocateProduct to iapProduct's PurchaseSuccessful, once per product.
    void BindProduct();

    engine::Connection buyPressed_;
    // Every accepted purchase of the product is this offer's, wherever it was started.
    engine::Connection productPurchased_;
    engine::Ref<IAPProduct> boundProduct_;
    // Guards the callbacks of a store purchase or the buy-gems popup that end after this offer.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Kestrune
