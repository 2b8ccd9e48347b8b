#pragma once

#include <optional>

#include "engine/Event.h"
#include "engine/Service.h"
#include "platform/DateTime.h"

namespace Kestrune {

// Whether the player is VIP, for every subsystem that grants VIP benefits: the store's VIP
// controller (above this layer) implements it and the scene installs it as
// engine::Service<IVipSubscription>. Every VIP question of the game is asked here.
class IVipSubscription {
public:
    virtual ~IVipSubscription() = default;

    // The running tier, 0 when not VIP.
    virtual int VipTier() const = 0;
    // None without a running tier (or for one saved without a readable end).
    virtual std::optional<platform::DateTime> SubscriptionEnd() const = 0;
    virtual engine::Sink<>& SubscriptionStarted() = 0;
    virtual engine::Sink<>& SubscriptionEnded() = 0;

    // Asked afresh at every use. With no subscription service the player is not VIP (logged once).
    static bool PlayerIsVip();
};

}  // namespace Kestrune
