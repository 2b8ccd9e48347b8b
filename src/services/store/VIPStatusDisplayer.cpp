/*
 * Keeps the VIP icon in step with the subscription: it is set once at the begin step and again on
 * each start or end event, reading the controller's current tier each time and keeping no copy.
 */
#include "services/store/VIPStatusDisplayer.h"

#include "engine/GameObject.h"
#include "services/store/VIPSubscriptionController.h"

namespace Kestrune {

void VIPStatusDisplayer::OnBegin() {
    if (VIPSubscriptionController* controller = VIPSubscriptionController::Instance()) {
        started_ = controller->VIPSubscriptionStarted.Subscribe([this] { ToggleIcon(); });
        ended_ = controller->VIPSubscriptionEnded.Subscribe([this] { ToggleIcon(); });
    }
    ToggleIcon();
}

void VIPStatusDisplayer::ToggleIcon() {
    VIPSubscriptionController* controller = VIPSubscriptionController::Instance();
    // A missing controller counts as no subscription and hides the icon.
    if (engine::GameObject* icon = VIPIcon.Get())
        icon->SetActive(controller && controller->vipSubType() != 0);
}

}  // namespace Kestrune
