/*
 * Carries a purchase from the request to the store's confirmation. OnBegin hands the product list
 * to the platform store, which answers through the listener callbacks. ProcessPurchase checks the
 * receipt, grants, records the transaction id and queues it; ConfirmSaved empties the queue once
 * the preferences are saved. ProcessPurchase returns Pending on every path, so completion is
 * reported only through ConfirmPendingPurchase. SetReceiptKeyFile must run before OnInitialized
 * reads the path, or there is no verifier and each delivery is refused.
 */
#include "services/store/IAPController.h"

#include <sstream>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/PreferenceStores.h"
#include "services/store/IAPProduct.h"
#include "services/store/IAPProductDatabase.h"

namespace Kestrune {

namespace {

// One path shared by all controllers, created on first use, so it can be set before any controller
// exists.
std::optional<std::filesystem::path>& ReceiptKeyFile() {
    static std::optional<std::filesystem::path> file;
    return file;
}

// Matches whole ids only. A bundle left out of this list would set CONSUMABLE_PURCHASED_KEY when
// bought.
bool IsBundle(const std::string& id) {
    for (const char* bundle :
         {"plindor.qy.bundle_1", "plindor.qy.bundle_1_b", "plindor.qy.bundle_2", "plindor.qy.bundle_2_b"})
        if (id == bundle) return true;
    return false;
}

}  // namespace

void IAPController::SetReceiptKeyFile(std::optional<std::filesystem::path> file) {
    ReceiptKeyFile() = std::move(file);
}

void IAPController::OnBegin() {
    store_ = platform::PlatformStore::Get();
    if (!store_) {
        engine::Log::Warning("Store: no platform store is installed; nothing can be bought");
        return;
    }
    std::vector<platform::StoreProductDefinition> products;
    for (const auto& [id, product] : IAPProductDatabase::productData())
        products.push_back({id, product->productType});
    store_->Initialize(products, this);
}

void IAPController::OnDestroy() {
    // Detached before the pointer is dropped, so the store does not keep a listener that is going
    // away; the null then turns later purchase requests into no-ops.
    if (store_) store_->Detach(this);
    store_ = nullptr;
    initialized_ = false;
}

void IAPController::OnInitialized() {
    initialized_ = true;
    // Read now: the sandbox makes its key pair when it initialises.
    if (ReceiptKeyFile())
        verifier_ = platform::ReceiptVerifier::FromPublicKeyFile(*ReceiptKeyFile());
    else
        engine::Log::Error("Store: no receipt key is named; no purchase can be granted");
    Initialized.Raise();
}

void IAPController::OnInitializeFailed(platform::StoreInitFailure reason) {
    engine::Log::Warning("Store: purchasing could not start (reason " +
                         std::to_string(static_cast<int>(reason)) + ")");
}

// A request made before initialisation, or for an unknown or unavailable product, ends without any
// event, so callers cannot count on an answer.
void IAPController::PurchaseProduct(const std::string& productID) {
    if (!initialized_ || !store_) return;
    const std::optional<platform::StoreProduct> product = store_->FindProduct(productID);
    if (!product || !product->availableToPurchase) return;
    store_->InitiatePurchase(productID);
    AttemptingPurchase.Raise();
}

std::optional<platform::StoreProduct> IAPController::GetStoreProduct(const std::string& productID) const {
    return store_ ? store_->FindProduct(productID) : std::nullopt;
}

platform::PurchaseProcessingResult IAPController::ProcessPurchase(const platform::StoreProduct& purchase) {
    const std::optional<platform::StoreReceipt> receipt =
        verifier_ ? verifier_->Verify(purchase.receipt) : std::nullopt;
    // The receipt must name the same product and transaction as the delivery, so a valid receipt
    // from another purchase grants nothing.
    if (!receipt || receipt->productId != purchase.id || receipt->transactionId != purchase.transactionId) {
        // Kept with the store: a receipt that fails here may verify once the key is right.
        engine::Log::Error("Store: the receipt of " + purchase.transactionId + " (" + purchase.id +
                           ") does not verify; nothing granted");
        PurchaseFailed.Raise(static_cast<int>(platform::PurchaseFailure::SignatureInvalid));
        return platform::PurchaseProcessingResult::Pending;
    }
    // The store may deliver again because an earlier confirmation never reached it, so the id is
    // queued once more while the grant and its event are skipped.
    if (AlreadyGranted(purchase.transactionId)) {
        engine::Log::Info("Store: " + purchase.transactionId + " was granted before; confirmed only");
        ConfirmWhenSaved(purchase.transactionId);
        return platform::PurchaseProcessingResult::Pending;
    }
    PurchaseSuccessful.Raise(purchase);
    if (IAPProduct* product = IAPProductDatabase::Find(purchase.id);
        product && product->productPurchaseMethod)
        product->productPurchaseMethod();
    platform::SecondStore& second = platform::Prefs::Second();
    if (!IsBundle(purchase.id)) second.SetBool(CONSUMABLE_PURCHASED_KEY, true);
    second.SetBool(IAP_PURCHASED_KEY, true);
    // Recorded after the grant and before the flush, so that a repeated delivery finds the id and
    // the same save covers both.
    RememberGranted(purchase.transactionId);
    platform::Prefs::Plain().Flush();
    ConfirmWhenSaved(purchase.transactionId);
    return platform::PurchaseProcessingResult::Pending;
}

// Only the id that enters an empty queue posts a task. When two purchases are granted in one
// frame, the first posts and the second just joins, and a single ConfirmSaved handles both. While
// a failed save is being retried the queue stays filled, so no second task starts.
void IAPController::ConfirmWhenSaved(const std::string& transactionId) {
    toConfirm_.push_back(transactionId);
    if (toConfirm_.size() == 1) ConfirmAtNextFrame();
}

void IAPController::ConfirmAtNextFrame() {
    // Runs first thing in a later frame, after the frame of the grant has been committed.
    Owner().OwnerEngine().MainThread().Post([self = engine::Ref<IAPController>(this)] {
        if (IAPController* controller = self.Get()) controller->ConfirmSaved();
    });
}

void IAPController::ConfirmSaved() {
    // A commit that failed keeps the grant unsaved: the store hears nothing until one lands. A
    // controller gone before then leaves the purchases with the store, to be confirmed at the next start.
    if (platform::Prefs::Plain().HasUnsavedChanges()) {
        ConfirmAtNextFrame();
        return;
    }
    // The queue is emptied before the store is called, so an id added during these calls posts its
    // own task and does not disturb the list being walked.
    const std::vector<std::string> saved = std::exchange(toConfirm_, {});
    if (store_)
        for (const std::string& transactionId : saved) store_->ConfirmPendingPurchase(transactionId);
}

void IAPController::OnPurchaseFailed(const platform::StoreProduct&, int reason) {
    PurchaseFailed.Raise(reason);
}

// Compares whole lines, so "T1" does not match a stored "T12"; an empty list has no lines and
// gives false.
bool IAPController::AlreadyGranted(const std::string& transactionId) const {
    std::istringstream lines(platform::Prefs::Second().GetString(GRANTED_TRANSACTIONS_KEY));
    for (std::string line; std::getline(lines, line);)
        if (line == transactionId) return true;
    return false;
}

// The line break goes between ids, not after them: "A" followed by "B" is stored as two lines with
// no blank one. ProcessPurchase calls this only after AlreadyGranted said no, which keeps
// duplicates out.
void IAPController::RememberGranted(const std::string& transactionId) {
    std::string granted = platform::Prefs::Second().GetString(GRANTED_TRANSACTIONS_KEY);
    if (!granted.empty()) granted += '\n';
    platform::Prefs::Second().SetString(GRANTED_TRANSACTIONS_KEY, granted + transactionId);
}

}  // namespace Kestrune
