#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/PlatformStore.h"
#include "platform/StoreReceipt.h"

namespace platform {

// The store of this machine and of tests: sells every product it is initialised with at a price
// from its table, in the currency chosen, and answers on the main thread at the next frame. A
// purchase is kept in `directory` until the game answers Complete or confirms it, and is delivered
// again after the next Initialize. Receipts are signed with a key pair made in `directory` at first
// use. Outcomes can be scripted.
class SandboxStore final : public PlatformStore {
public:
    static constexpr const char* PENDING_FILE = "sandbox-store-pending.json";
    static constexpr double DEFAULT_PRICE = 0.99;  // in US dollars

    explicit SandboxStore(std::filesystem::path directory);

    // Scripted outcomes.
    std::optional<StoreInitFailure> initFailure;  // the next Initialize fails with it
    std::optional<int> nextPurchaseFailure;       // the next purchase fails with this reason
    bool forgeNextReceipt = false;                // the next receipt carries a signature that does not verify
    bool loseAnswers = false;                     // the game's answers never arrive, as when it is killed
    std::set<std::string> unavailable;            // ids sold but not available to purchase

    // Prices in US dollars; the shown price is converted and written as the currency writes it.
    void SetPrice(const std::string& id, double dollars) { prices_[id] = dollars; }
    // False for a currency the sandbox does not know (USD, EUR, GBP, JPY).
    bool SetCurrency(const std::string& isoCode);

    void Initialize(const std::vector<StoreProductDefinition>& products, StoreListener* listener) override;
    void Detach(StoreListener* listener) override;
    bool Initialized() const override { return initialized_; }
    std::optional<StoreProduct> FindProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& id) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;

    // Transaction ids still waiting for the game's answer.
    std::vector<std::string> PendingTransactions() const;

private:
    struct Pending {
        std::string productId;
        std::string transactionId;
        std::string receipt;
    };

    StoreProductMetadata PriceOf(const std::string& id) const;
    void Deliver(const Pending& purchase);
    void LoadPending();
    void SavePending() const;

    std::filesystem::path directory_;
    StoreListener* listener_ = nullptr;
    bool initialized_ = false;
    std::map<std::string, StoreProductDefinition> products_;
    std::map<std::string, double> prices_;
    std::string currency_ = "USD";
    std::vector<Pending> pending_;
    long long nextTransaction_ = 1;
    std::optional<ReceiptSigner> signer_;
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace platform
