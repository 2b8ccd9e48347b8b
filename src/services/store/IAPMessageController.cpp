/*
 * Turns the store's purchase events into toasts. At creation it subscribes to two events of the
 * IAPController on its own object; a failure arrives as a number and becomes a term through a
 * fixed table, while a success arrives as a store product and is looked up by id in
 * IAPProductDatabase for its own term. Both ways end in one helper, which logs the term and shows
 * it when a UIFramework is registered.
 */
#include "services/store/IAPMessageController.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "services/store/IAPController.h"
#include "services/store/IAPProduct.h"
#include "services/store/IAPProductDatabase.h"
#include "ui/framework/UIFramework.h"

namespace Kestrune {

namespace {
// The position is the failure number, so the order matters: 0 gives
// PurchaseReason_PurchasingUnavailable, 4 gives PurchaseReason_UserCancelled, and 8 is already
// past the end.
constexpr std::array<const char*, 8> FAILURE_TERMS{
    "PurchaseReason_PurchasingUnavailable", "PurchaseReason_ExistingPurchasePending",
    "PurchaseReason_ProductUnavailable",    "PurchaseReason_SignatureInvalid",
    "PurchaseReason_UserCancelled",         "PurchaseReason_PaymentDeclined",
    "PurchaseReason_DuplicateTransaction",  "PurchaseReason_Unknown",
};

void Toast(const std::string& term) {
    engine::Log::Info("Store: " + term);
    if (UIFramework* ui = engine::Service<UIFramework>::Find()) ui->ShowInfo(term);
}
}  // namespace

const char* IAPMessageController::FailureTerm(int failReason) {
    // The sign is tested before the cast to an unsigned index, where -1 would turn into a huge
    // one.
    if (failReason < 0 || failReason >= static_cast<int>(FAILURE_TERMS.size())) return "PurchaseReason_Error";
    return FAILURE_TERMS[static_cast<std::size_t>(failReason)];
}

void IAPMessageController::OnCreate() {
    IAPController* controller = Owner().GetComponent<IAPController>();
    if (!controller) {
        engine::Log::Error("IAPMessageController: no store service on its object");
        return;
    }
    failedConnection_ =
        controller->PurchaseFailed.Subscribe([this](int reason) { ShowPurchaseErrorMessage(reason); });
    successConnection_ = controller->PurchaseSuccessful.Subscribe(
        [this](const platform::StoreProduct& product) { ShowPurchaseSuccessMessage(product); });
}

void IAPMessageController::ShowPurchaseErrorMessage(int failReason) {
    Toast(FailureTerm(failReason));
}

void IAPMessageController::ShowPurchaseSuccessMessage(const platform::StoreProduct& product) {
    // An id that is not in the database shows no toast.
    if (IAPProduct* registered = IAPProductDatabase::Find(product.id))
        Toast(registered->successfulPurchaseTerm);
}

}  // namespace Kestrune
