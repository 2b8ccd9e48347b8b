#pragma once

#include "engine/Event.h"

namespace Kestrune {

// What is left of the store's seam below the store: the start of a VIP subscription, raised whichever
// store is installed. Whether the player is VIP is IVipSubscription's, the ads are IRewardedAds', the
// popups of the store are the store's own services.
class StoreStandIns {
public:
    virtual ~StoreStandIns() = default;

    // Raised by the store when a VIP subscription starts, whichever store is installed.
    static engine::Event<>& VipStarted();

    static StoreStandIns& Instance();
    // Not owned; nullptr goes back to the defaults.
    static void Install(StoreStandIns* services);
};

}  // namespace Kestrune
