#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "platform/PlatformStore.h"
#include "platform/StoreReceipt.h"

namespace Kestrune {

// The store service of the main scene: initialises the platform store with every registered
// product, starts purchases, and grants a delivered purchase only when its receipt verifies against
// the store's public key and names the product. A grant is saved with its transaction id, and the
// store is told only once that save has landed (at a later frame): a purchase delivered again after a
// kill is then confirmed, not granted twice, and none is confirmed whose grant was lost.
// A receipt that does not verify grants nothing and stays with the store.
class IAPController : public engine::Component, public platform::StoreListener {
public:
    static constexpr const char* CONSUMABLE_PURCHASED_KEY = "ConsumablePurchased";
    static constexpr const char* IAP_PURCHASED_KEY = "IAPPurchased";
    // The transaction ids already granted, one a line.
    static constexpr const char* GRANTED_TRANSACTIONS_KEY = "IAPGrantedTransactions";

    engine::Event<IAPController> AttemptingPurchase;
    engine::Event<IAPController, const platform::StoreProduct&> PurchaseSuccessful;
    engine::Event<IAPController, int> PurchaseFailed;
    engine::Event<IAPController> Initialized;

    // The public key file receipts are checked against (the app names it from the settings).
    static void SetReceiptKeyFile(std::optional<std::filesystem::path> file);

    bool IsInitialized() const { return initialized_; }
    void PurchaseProduct(const std::string& productID);
    std::optional<platform::StoreProduct> GetStoreProduct(const std::string& productID) const;

    void OnBegin() override;
    void OnDestroy() override;

    void OnInitialized() override;
    void OnInitializeFailed(platform::StoreInitFailure reason) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreProduct& purchase) override;
    void OnPurchaseFailed(const platform::StoreProduct& product, int reason) override;

private:
    bool AlreadyGranted(const std::string& transactionId) const;
    void RememberGranted(const std::string& transactionId);
    void ConfirmWhenSaved(const std::string& transactionId);
    void ConfirmAtNextFrame();
    void ConfirmSaved();

    platform::PlatformStore* store_ = nullptr;
    bool initialized_ = false;
    std::optional<platform::ReceiptVerifier> verifier_;
    // Granted, waiting for their save to land before the store hears of them.
    std::vector<std::string> toConfirm_;
};

}  // namespace Kestrune
