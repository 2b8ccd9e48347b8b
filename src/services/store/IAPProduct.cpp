/*
 * Links one product of a screen to the store controller and to its labels. At creation it
 * subscribes to the controller's events, settles its id and enters the product database; a press
 * of its button then goes to the controller with that id, and a success comes back through
 * RaisePurchaseSuccessful, which passes on only its own. Prices are written when the controller
 * raises Initialized, from metadata the platform store holds under the same id. The controller and
 * the label members may be unset, so they are checked before use.
 */
#include "services/store/IAPProduct.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/PreferenceStores.h"
#include "services/store/CurrencyTools.h"
#include "services/store/IAPController.h"
#include "services/store/IAPProductDatabase.h"
#include "services/store/PurchaseABTestValueSetter.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

namespace {
// Accepts the text only when the whole of it is one integer: "250" gives 250, while "1,000", "+5",
// an empty text or a number too large for int give nothing.
std::optional<int> ParseShown(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

void IAPProduct::OnCreate() {
    if (engine::Engine* engine = engine::Engine::Current())
        controller_ = engine->FindObjectOfType<IAPController>();
    if (IAPController* controller = controller_.Get()) {
        successConnection_ = controller->PurchaseSuccessful.Subscribe(
            [this](const platform::StoreProduct& product) { RaisePurchaseSuccessful(product); });
        initializedConnection_ = controller->Initialized.Subscribe([this] { SetStorePrices(); });
    }
    if (!productID.empty()) {
        // The draw comes first, so the id is final before anyone looks it up.
        if (PurchaseABTestValueSetter::IsBSample()) productID += "_b";
        IAPProductDatabase::AddIAPProduct(*this);
    }
    // The handler goes through a Ref that it checks at each press, not through a bare this.
    if (engine::ui::Button* button = purchaseButton.Get())
        button->onClick.Add([self = engine::Ref<IAPProduct>(this)] {
            if (IAPProduct* product = self.Get()) product->PurchaseProduct();
        });
}

void IAPProduct::OnDestroy() {
    // The table is searched by productID, so the id must still be the one the product registered
    // under.
    IAPProductDatabase::RemoveIAPProduct(*this);
}

void IAPProduct::PurchaseProduct() {
    if (IAPController* controller = controller_.Get()) controller->PurchaseProduct(productID);
    // This marks the click: nothing here waits for the purchase to succeed.
    if (productType == platform::StoreProductType::Consumable)
        platform::Prefs::Second().SetBool(CLICKED_BUY_CONSUMABLE, true);
}

void IAPProduct::SetCurrencyValue(int value) {
    currencyValue_ = value;
    if (engine::ui::Label* label = currencyValueLabel.Get()) label->SetText(std::to_string(value));
}

void IAPProduct::SetLoyaltyPoints(int points) {
    loyaltyPoints_ = points;
    if (DynamicLocalizedUILabel* label = vipPointsLabel.Get())
        label->SetTextFromTerm(engine::i18n::NamedParameter{"POINTS", std::to_string(points)},
                               LOYALTY_POINTS_TERM);
}

// Scales the stored value and, separately, the numbers the labels show at this moment, so a label
// filled in beforehand is scaled even while the stored value is still 0. With a factor of 2, "100"
// becomes "200"; a label that is not a plain integer keeps its text.
void IAPProduct::ScaleConsumableValue(int scaleFactor) {
    currencyValue_ *= scaleFactor;
    for (engine::ui::Label* label : {currencyValueLabel.Get(), previousValueLabel.Get()})
        if (label)
            if (const std::optional<int> shown = ParseShown(label->Text()))
                label->SetText(std::to_string(*shown * scaleFactor));
}

std::optional<platform::StoreProductMetadata> IAPProduct::GetProductMetadata() const {
    platform::PlatformStore* store = platform::PlatformStore::Get();
    if (!store) return std::nullopt;
    const std::optional<platform::StoreProduct> product = store->FindProduct(productID);
    if (!product) return std::nullopt;
    return product->metadata;
}

void IAPProduct::SetStorePrices() {
    engine::ui::Label* label = priceLabel.Get();
    const std::optional<platform::StoreProductMetadata> metadata = GetProductMetadata();
    // Without a label or metadata nothing is written, and the label keeps the text it had.
    if (!label || !metadata) return;
    label->SetText(CurrencyTools::PriceText(metadata->isoCurrencyCode, metadata->localizedPrice));
}

// Unlike SetStorePrices, this uses the store's ready-made price string, on a label the caller
// chooses.
void IAPProduct::SetStorePrice(engine::ui::Label& label) {
    if (const std::optional<platform::StoreProductMetadata> metadata = GetProductMetadata())
        label.SetText(metadata->localizedPriceString);
}

void IAPProduct::RaisePurchaseSuccessful(const platform::StoreProduct& product) {
    // The controller's event carries purchases of other products too, so the id picks out this
    // one; it is compared with any "_b" added at creation.
    if (PurchaseSuccessful.HasSubscribers() && product.id == productID) PurchaseSuccessful.Raise(product);
}

}  // namespace Kestrune
