#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "platform/PlatformStore.h"

namespace Kestrune {

class IAPController;

// The purchase toasts: the product's success term, or the term of the failure reason.
class IAPMessageController : public engine::Component {
public:
    // The term of a failure reason; any number outside the store's list is "PurchaseReason_Error".
    static const char* FailureTerm(int failReason);

    void ShowPurchaseErrorMessage(int failReason);
    void ShowPurchaseSuccessMessage(const platform::StoreProduct& product);

    void OnCreate() override;

private:
    engine::Connection failedConnection_;
    engine::Connection successConnection_;
};

}  // namespace Kestrune
