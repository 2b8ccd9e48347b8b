/*
 * Shows an offer on its panel, takes payment and records the purchase. ShowOffer fills the labels
 * and wires the buy button to Purchase, which either spends supply at once or starts a store
 * purchase that comes back later through AllocateProduct. Both paths end in the virtual
 * AllocatePurchase followed by the saved purchased flag. When an offer has both a store product
 * and a supply, the product decides price and payment. Hiding or clearing the offer unwires the
 * button, so it must be shown again before it can be bought from the panel.
 */
#include "services/offers/Offer.h"

#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/ParameterHolder.h"
#include "engine/i18n/TermBinding.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "platform/ArrayPrefs.h"
#include "services/offers/IGemPackOffer.h"
#include "services/offers/OfferUI.h"
#include "services/store/CurrencyTools.h"
#include "services/store/IAPProduct.h"
#include "wolves/currencies/Supply.h"
#include "wolves/levels/LoyaltyPointLabel.h"
#include "wolves/levels/LoyaltyPointsBank.h"
#include "wolves/levels/LoyaltyPointsUIParent.h"

namespace Kestrune {

namespace {

// Adds the binding when the label has none; a panel without this label is simply skipped.
void SetTerm(engine::ui::Label* label, std::string term) {
    if (!label) return;
    engine::GameObject& object = label->Owner();
    auto* binding = object.GetComponent<engine::i18n::TermBinding>();
    if (!binding) binding = object.AddComponent<engine::i18n::TermBinding>();
    binding->SetTerm(std::move(term));
}

void SetText(engine::ui::Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

// The gem popup's callback holds a plain pointer to this offer and tests this flag before using
// it, so the flag must drop first.
Offer::~Offer() {
    *alive_ = false;
    productPurchased_.Disconnect();
}

void Offer::SetStoreProduct(IAPProduct* product) {
    iapProduct = product;
    BindProduct();
}

// Keeps one subscription per offer: a repeated call for the same product changes nothing, and a
// new product replaces the old subscription. Two live subscriptions would allocate one purchase
// twice.
void Offer::BindProduct() {
    IAPProduct* product = iapProduct.Get();
    if (!product || (productPurchased_.Connected() && boundProduct_.Get() == product)) return;
    productPurchased_.Disconnect();
    boundProduct_ = iapProduct;
    engine::Ref<Offer> self(this);
    productPurchased_ = product->PurchaseSuccessful.Subscribe([self](const platform::StoreProduct& bought) {
        if (Offer* offer = self.Get()) offer->AllocateProduct(bought);
    });
}

// The key is built from the offer's name term, so offers sharing a term share the flag, and
// changing a term loses the saved purchase.
bool Offer::HasBeenPurchased() const {
    return platform::ArrayPrefs::GetBool(UNIQUE_OFFER_NAME_TERM + PURCHASED_SUFFIX, false);
}

void Offer::SetHasBeenPurchased(bool purchased) {
    platform::ArrayPrefs::SetBool(UNIQUE_OFFER_NAME_TERM + PURCHASED_SUFFIX, purchased);
}

// Seven significant digits hide float noise: 0.3 gives "30%" and 0.125 gives "12.5%".
std::string Offer::PercentText(float percentOff) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g%%", static_cast<double>(percentOff * 100.0f));
    return text;
}

// Undoes the discount and rounds to the nearest whole amount: 75 at 0.25 off gives 100, and 100 at
// 0.3 off gives 142.857, shown as 143. A percentOff of 1 would divide by zero, which ShowOffer
// rules out beforehand.
std::string Offer::PreviousSupplyCost(int cost, float percentOff) {
    const float previous = static_cast<float>(cost) / (1.0f - percentOff);
    return std::to_string(static_cast<long long>(std::lround(previous)));
}

// A price of 1.99 at 0.5 off gives 3.98 before the discount.
std::string Offer::PreviousStorePrice(double price, float percentOff) {
    // Worked out in float, as the price before the discount was always shown.
    const float previous = static_cast<float>(price) / (1.0f - percentOff);
    return CurrencyTools::PriceNumber(previous, 2,
                                      engine::i18n::Localization::Shared().CurrentLanguageCode());
}

void Offer::ShowOffer() {
    OfferUI* ui = GetOfferUI();
    if (!ui) {
        engine::Log::Error("Offer " + UNIQUE_OFFER_NAME_TERM + " has no panel to show it on");
        return;
    }
    if (!ValidPercentOff(percentOff)) {
        // A whole or bigger discount has no price before it; such an offer is not sold.
        engine::Log::Error("Offer " + UNIQUE_OFFER_NAME_TERM +
                           " has a percentOff outside [0, 1): " + std::to_string(percentOff));
        return;
    }
    // Wired only after both checks above, so a refused offer cannot be bought from its panel. The
    // call is virtual, which lets ChestOffer refuse before any payment.
    buyPressed_ = ui->OnBuyOfferButtonPressed.Subscribe([this] { Purchase(); });
    SetTerm(ui->offerNameLabel.Get(), NAME_TERM_PREFIX + UNIQUE_OFFER_NAME_TERM);
    SetTerm(ui->offerDescriptionLabel.Get(), DESC_TERM_PREFIX + UNIQUE_OFFER_NAME_TERM);

    if (engine::ui::Label* percent = ui->percentOffLabel.Get()) {
        auto* holder = percent->Owner().GetComponent<engine::i18n::ParameterHolder>();
        if (!holder) holder = percent->Owner().AddComponent<engine::i18n::ParameterHolder>();
        holder->SetParameterValue("PERCENT", PercentText(percentOff), false);
        SetTerm(percent, PERCENT_OFF_TERM);
    }

    if (iapProduct) {
        if (ui->loyaltyLabelParent) ui->loyaltyLabelParent->SetActive(true);
        if (ui->loyaltyLabel) ui->loyaltyLabel->SetLoyaltyPoints(loyaltyPoints);
        if (const std::optional<platform::StoreProductMetadata> metadata = iapProduct->GetProductMetadata()) {
            const std::string symbol = CurrencyTools::GetCurrencySymbol(metadata->isoCurrencyCode);
            SetText(ui->costLabel.Get(),
                    CurrencyTools::PriceText(metadata->isoCurrencyCode, metadata->localizedPrice));
            SetText(ui->previousCostLabel.Get(),
                    symbol + PreviousStorePrice(metadata->localizedPrice, percentOff));
        } else {
            // The store has not delivered the product yet: no price is better than a wrong one.
            SetText(ui->costLabel.Get(), "");
            SetText(ui->previousCostLabel.Get(), "");
        }
        // The sprite belongs to supply prices; a store price carries its currency in the text.
        if (currencySprite) currencySprite->Owner().SetActive(false);
    } else if (supply) {
        if (ui->loyaltyLabelParent) ui->loyaltyLabelParent->SetActive(false);
        SetText(ui->previousCostLabel.Get(), PreviousSupplyCost(cost, percentOff));
        SetText(ui->costLabel.Get(), std::to_string(cost));
        if (currencySprite) currencySprite->Owner().SetActive(true);
    }
    ui->Show();
    // The subclass step comes last, after the panel is filled and shown; chest and bundle offers
    // add their models and cards here.
    Show();
}

void Offer::Purchase() {
    if (supply && !iapProduct) {
        // A false result means the price was not paid, so nothing is allocated and the gem popup
        // follows.
        if (supply->UseSupply(cost)) {
            AllocatePurchase();
            SetHasBeenPurchased(true);
            return;
        }
        // Must come before the popup: without an installed one the callback runs at once, and a
        // later hide would take away the offer just shown again.
        HideOffer();
        std::weak_ptr<bool> alive = alive_;
        IGemPackOffer::Get().ShowPackToBuy(cost, [this, alive] {
            if (auto a = alive.lock(); a && *a) ShowOfferAgain();
        });
        return;
    }
    IAPProduct* product = iapProduct.Get();
    if (!product) return;
    BindProduct();  // bound already, unless the product was set after the offer's creation
    // Only starts the purchase; the goods and the flag wait for the store's success event.
    product->PurchaseProduct();
}

void Offer::AllocateProduct(const platform::StoreProduct&) {
    // Runs inside the store's processing of the purchase, before it saves the transaction and tells
    // the store: the grant and the purchased flag land in that same save. The store raises a
    // transaction once, so a purchase delivered again after its grant is not granted twice.
    AllocatePurchase();
    SetHasBeenPurchased(true);
}

void Offer::UnwireBuyButton() {
    buyPressed_.Disconnect();
}

void Offer::HideOffer() {
    if (OfferUI* ui = GetOfferUI()) ui->Hide();
    Hide();
    UnwireBuyButton();
}

// With sameNextOffer the panel stays up for the offer that follows, but the button is unwired
// regardless, or a press there would buy this offer as well.
void Offer::HideOffer(bool sameNextOffer) {
    if (!sameNextOffer)
        if (OfferUI* ui = GetOfferUI()) ui->Hide();
    UnwireBuyButton();
    Hide(sameNextOffer);
}

void Offer::ShowOfferAgain() {
    ShowOffer();
}

// Loyalty points go to store-priced offers only; a supply purchase gets nothing from this base
// step. Subclasses call it first and then add their own goods.
void Offer::AllocatePurchase() {
    if (!iapProduct) return;
    LoyaltyPointsUIParent* handler = loyaltyPointHandler.Get();
    if (handler && handler->Bank())
        handler->Bank()->GrantPoints(loyaltyPoints);
    else
        engine::Log::Warning("Offer " + UNIQUE_OFFER_NAME_TERM + " has no loyalty bank for its points");
}

// Drops the purchase listeners too, so whoever shows the offer again must subscribe again to hear
// of a purchase.
void Offer::ClearOffer() {
    OfferPurchased.Clear();
    UnwireBuyButton();
    if (OfferUI* ui = GetOfferUI()) ui->Hide();
}

// Listeners receive the name term to tell offers apart; ChestOffer overrides this to hold the
// event back until its chest show is over.
void Offer::RaiseOfferPurchased() {
    if (OfferPurchased.HasSubscribers()) OfferPurchased.Raise(UNIQUE_OFFER_NAME_TERM);
}

}  // namespace Kestrune
