#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Kestrune {

// A store product's price as an offer reads it. The store side fills it; until then an offer with
// no store price is priced by its supply only.
struct OfferStorePrice {
    std::string localizedPrice;  // the store's plain decimal text, e.g. "1.99"
    float price = 0;
    std::string currencySymbol;  // the ISO code itself when no symbol is known
};

class IOfferStorePrice {
public:
    virtual ~IOfferStorePrice() = default;
    // None while the store has not delivered the product's metadata.
    virtual std::optional<OfferStorePrice> Price() const = 0;
    // Starts the purchase; `granted` runs once the product's grant is done, never on a failure.
    virtual void Purchase(std::function<void()> granted) = 0;
};

}  // namespace Kestrune
