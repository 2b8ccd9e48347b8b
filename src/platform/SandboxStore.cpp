/*
 * Sells products without a real store and keeps unanswered purchases in a JSON file. The
 * constructor reads that file, Initialize makes the signer and the product list ready, and only
 * then does InitiatePurchase accept an id. A purchase is signed, saved and then queued for
 * Deliver, which hands it to the listener and removes it once the answer is Complete. Queued
 * answers compare the listener they were made for with the current one, so a detached or replaced
 * listener hears nothing.
 */
#include "platform/SandboxStore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/MainThreadAnswer.h"

namespace platform {

namespace {

// How a price in US dollars is converted and written in one currency.
struct Currency {
    const char* isoCode;
    double perDollar;
    int decimals;
    const char* before;  // written before the number
    const char* after;   // written after it
    char decimalMark;
};

// PriceOf uses the result of FindCurrency without a null check, so the default currency, USD, must
// stay in this table.
constexpr std::array<Currency, 4> CURRENCIES{{
    {"USD", 1.0, 2, "$", "", '.'},
    {"EUR", 0.92, 2, "", " €", ','},
    {"GBP", 0.79, 2, "£", "", '.'},
    {"JPY", 150.0, 0, "¥", "", '.'},
}};

const Currency* FindCurrency(const std::string& isoCode) {
    for (const Currency& currency : CURRENCIES)
        if (isoCode == currency.isoCode) return &currency;
    return nullptr;
}

// An answer still queued when its store is gone is dropped.

}  // namespace

// Pending purchases and the transaction counter are read before anything can be sold, so new ids
// carry on from the saved ones.
SandboxStore::SandboxStore(std::filesystem::path directory) : directory_(std::move(directory)) {
    LoadPending();
}

// An unknown code leaves the current currency in place, which keeps currency_ a code that is in
// the table.
bool SandboxStore::SetCurrency(const std::string& isoCode) {
    if (!FindCurrency(isoCode)) return false;
    currency_ = isoCode;
    return true;
}

StoreProductMetadata SandboxStore::PriceOf(const std::string& id) const {
    const auto price = prices_.find(id);
    const double dollars = price == prices_.end() ? DEFAULT_PRICE : price->second;
    const Currency& currency = *FindCurrency(currency_);
    const double scale = std::pow(10.0, currency.decimals);
    const double amount = std::round(dollars * currency.perDollar * scale) / scale;
    char number[32];
    std::snprintf(number, sizeof number, "%.*f", currency.decimals, amount);
    std::string text = number;
    std::replace(text.begin(), text.end(), '.', currency.decimalMark);
    return {amount, currency.before + text + currency.after, currency.isoCode};
}

void SandboxStore::Initialize(const std::vector<StoreProductDefinition>& products, StoreListener* listener) {
    listener_ = listener;
    initialized_ = false;
    // Taken out at the call, so the scripted failure hits this Initialize and not a later one.
    const std::optional<StoreInitFailure> failure = std::exchange(initFailure, std::nullopt);
    PostAnswer(
        "Sandbox store",
        [this, products, listener, failure] {
            // A Detach or an Initialize with another listener before this answer runs makes it
            // void.
            if (listener_ != listener || !listener) return;
            if (!failure) {
                // The signer is made once and kept for later calls. A scripted failure skips this
                // step, so it touches no key files.
                if (!signer_) signer_ = ReceiptSigner::LoadOrCreate(directory_);
                if (!signer_) {
                    listener->OnInitializeFailed(StoreInitFailure::PurchasingUnavailable);
                    return;
                }
            }
            // A scripted failure wins over an empty product list; without one, the empty list is
            // the reason reported.
            if (failure || products.empty()) {
                listener->OnInitializeFailed(failure.value_or(StoreInitFailure::NoProductsAvailable));
                return;
            }
            products_.clear();
            for (const StoreProductDefinition& product : products) products_[product.id] = product;
            // Set before the listener is told, so that FindProduct and InitiatePurchase already
            // work inside OnInitialized.
            initialized_ = true;
            listener->OnInitialized();
            // Purchases the game never answered are delivered again.
            const std::vector<Pending> waiting = pending_;
            // Walks a copy, because Deliver can erase from pending_. The listener is compared on
            // each turn, since handling one purchase may detach it.
            for (const Pending& purchase : waiting)
                if (listener_ == listener) Deliver(purchase);
        },
        alive_);
}

// A listener that has already been replaced changes nothing here, so its late Detach cannot cut
// off its successor.
void SandboxStore::Detach(StoreListener* listener) {
    if (listener_ == listener) {
        listener_ = nullptr;
        initialized_ = false;
    }
}

// Finds nothing until Initialize has been answered. An id listed in unavailable is still found,
// but marked as not available to purchase; transaction id and receipt are left empty.
std::optional<StoreProduct> SandboxStore::FindProduct(const std::string& id) const {
    if (!initialized_) return std::nullopt;
    const auto found = products_.find(id);
    if (found == products_.end()) return std::nullopt;
    return StoreProduct{id, found->second.type, !unavailable.contains(id), PriceOf(id), {}, {}};
}

void SandboxStore::InitiatePurchase(const std::string& id) {
    std::optional<StoreProduct> product = FindProduct(id);
    StoreListener* listener = listener_;
    if (!product || !listener) {
        engine::Log::Warning("Sandbox store: no purchase of " + id + ": not for sale");
        return;
    }
    // A scripted failure is used up here and leaves no trace: no transaction number is taken and
    // nothing becomes pending.
    if (const std::optional<int> reason = std::exchange(nextPurchaseFailure, std::nullopt)) {
        PostAnswer(
            "Sandbox store",
            [this, listener, product = *product, reason = *reason] {
                if (listener_ == listener) listener->OnPurchaseFailed(product, reason);
            },
            alive_);
        return;
    }
    Pending purchase{id, "sandbox-" + std::to_string(nextTransaction_++), {}};
    // The signer is there whenever a product was found, because initialized_ is set only after the
    // signer exists.
    purchase.receipt = signer_->Sign(StoreReceipt{purchase.productId, purchase.transactionId});
    if (std::exchange(forgeNextReceipt, false)) {
        // A signature of the right form that does not match: its first byte is changed.
        std::string& receipt = purchase.receipt;
        // The signature is what follows the last '|'. Swapping A for B, and anything else for A,
        // makes sure the byte really changes.
        const std::size_t signature = receipt.rfind('|') + 1;
        if (signature < receipt.size()) receipt[signature] = receipt[signature] == 'A' ? 'B' : 'A';
    }
    // Saved before the answer is queued, so a game closed before the next frame still gets the
    // purchase after its next Initialize.
    pending_.push_back(purchase);
    SavePending();
    engine::Log::Info("Sandbox store: purchase " + purchase.transactionId + " of " + id);
    PostAnswer(
        "Sandbox store",
        [this, listener, purchase] {
            if (listener_ == listener) Deliver(purchase);
        },
        alive_);
}

// Needs a listener, which both callers check first. A purchase from an earlier run may name a
// product that is no longer in the list; it is delivered all the same, with the default type.
void SandboxStore::Deliver(const Pending& purchase) {
    StoreProduct product;
    product.id = purchase.productId;
    if (const auto known = products_.find(purchase.productId); known != products_.end())
        product.type = known->second.type;
    product.availableToPurchase = true;
    product.metadata = PriceOf(purchase.productId);
    product.transactionId = purchase.transactionId;
    product.receipt = purchase.receipt;
    const PurchaseProcessingResult result = listener_->ProcessPurchase(product);
    if (result == PurchaseProcessingResult::Complete && !loseAnswers)
        ConfirmPendingPurchase(purchase.transactionId);
}

void SandboxStore::ConfirmPendingPurchase(const std::string& transactionId) {
    if (loseAnswers) return;
    const auto before = pending_.size();
    // The file is written again only if something was removed, so confirming an unknown or already
    // confirmed id costs no write.
    std::erase_if(pending_, [&](const Pending& p) { return p.transactionId == transactionId; });
    if (pending_.size() != before) SavePending();
}

std::vector<std::string> SandboxStore::PendingTransactions() const {
    std::vector<std::string> ids;
    for (const Pending& purchase : pending_) ids.push_back(purchase.transactionId);
    return ids;
}

void SandboxStore::LoadPending() {
    std::ifstream in(directory_ / PENDING_FILE);
    if (!in) return;
    // Parsing with exceptions off turns broken text into a value that is not an object, so it
    // falls into the damaged case below. A file that cannot be opened was passed over silently
    // above.
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    if (!file.is_object() || !file.contains("purchases") || !file["purchases"].is_array()) {
        engine::Log::Error("Sandbox store: " + (directory_ / PENDING_FILE).string() +
                           " is damaged and was ignored");
        return;
    }
    // A saved 7 makes the next purchase sandbox-7; zero or a negative number is raised to 1.
    if (file.contains("nextTransaction") && file["nextTransaction"].is_number_integer())
        nextTransaction_ = std::max(1LL, file["nextTransaction"].get<long long>());
    for (const nlohmann::json& entry : file["purchases"]) {
        if (!entry.is_object()) continue;
        const auto text = [&](const char* key) {
            return entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>()
                                                                 : std::string();
        };
        Pending purchase{text("productId"), text("transactionId"), text("receipt")};
        // An entry needs both ids to be delivered and confirmed; a missing receipt is let through
        // as empty text.
        if (purchase.productId.empty() || purchase.transactionId.empty()) continue;
        pending_.push_back(std::move(purchase));
    }
}

void SandboxStore::SavePending() const {
    nlohmann::json purchases = nlohmann::json::array();
    for (const Pending& purchase : pending_)
        purchases.push_back({{"productId", purchase.productId},
                             {"transactionId", purchase.transactionId},
                             {"receipt", purchase.receipt}});
    const nlohmann::json file = {{"nextTransaction", nextTransaction_}, {"purchases", purchases}};
    // A failure to make the directory is not reported here; it shows when the file below cannot be
    // written.
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    // Written beside and renamed over, so a kill mid-write leaves the old list.
    const std::filesystem::path target = directory_ / PENDING_FILE;
    const std::filesystem::path temporary = directory_ / (std::string(PENDING_FILE) + ".tmp");
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << file.dump(1);
        // Also fails when the file could not be opened. Returning here skips the rename and leaves
        // the previous list in place.
        if (!out.flush()) {
            engine::Log::Error("Sandbox store: the pending purchases could not be written");
            return;
        }
    }
    std::filesystem::rename(temporary, target, error);
    if (error)
        engine::Log::Error("Sandbox store: the pending purchases could not be written: " + error.message());
}

}  // namespace platform
