/*
 * Answers from the installed subscription, where a tier other than 0 counts as VIP, and with false
 * when none is installed.
 */
#include "wolves/currencies/IVipSubscription.h"

#include "engine/Log.h"

namespace Kestrune {

bool IVipSubscription::PlayerIsVip() {
    if (const IVipSubscription* vip = engine::Service<IVipSubscription>::Find()) return vip->VipTier() != 0;
    static bool reported = false;
    if (!reported) engine::Log::Info("No VIP subscription service is installed; the player is not VIP");
    reported = true;
    return false;
}

}  // namespace Kestrune
