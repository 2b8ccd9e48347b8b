#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The platform's product types, numbered as the store numbers them.
enum class StoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// Why purchasing could not start.
enum class StoreInitFailure { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

// Why a purchase failed; the listener gets the number, which may lie beyond this list.
enum class PurchaseFailure {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
};

struct StoreProductMetadata {
    double localizedPrice = 0;         // in the currency below
    std::string localizedPriceString;  // as the store writes it, symbol included
    std::string isoCurrencyCode;       // ISO 4217
};

// A product as the store knows it; transaction id and receipt are set on a delivered purchase.
struct StoreProduct {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    bool availableToPurchase = false;
    StoreProductMetadata metadata;
    std::string transactionId;
    std::string receipt;
};

// What the listener answers to a delivered purchase: Pending keeps it with the store, which delivers
// it again at the next start until it is confirmed.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

// The game's side of purchasing. Every call comes on the main thread.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreInitFailure reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, int reason) = 0;
};

// The platform store's in-app purchasing (Service Locator). Answers arrive on the main thread through
// the engine's dispatcher; purchases left pending are delivered again after the next Initialize.
class PlatformStore {
public:
    virtual ~PlatformStore() = default;
    // The listener is not owned and must outlive the store's use or be dropped with Detach.
    virtual void Initialize(const std::vector<StoreProductDefinition>& products, StoreListener* listener) = 0;
    virtual void Detach(StoreListener* listener) = 0;
    virtual bool Initialized() const = 0;
    // None for an id the store does not sell (or before initialisation).
    virtual std::optional<StoreProduct> FindProduct(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    // For a purchase answered Pending that the game has since handled.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;

    // None until the app installs one: the game then runs without purchasing.
    static PlatformStore* Get();
    // Not owned.
    static void Install(PlatformStore* store);
};

}  // namespace platform
