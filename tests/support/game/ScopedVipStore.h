#pragma once

#include <optional>

#include "engine/Event.h"
#include "wolves/currencies/IVipSubscription.h"
#include "wolves/currencies/StoreStandIns.h"

namespace test {

// A VIP subscription answering as told, installed for the life of the object.
class ScopedVipStore final : public Kestrune::IVipSubscription {
public:
    explicit ScopedVipStore(bool vip = false) : vip(vip) {
        engine::Service<IVipSubscription>::Register(this);
    }
    ~ScopedVipStore() override { engine::Service<IVipSubscription>::Unregister(this); }
    ScopedVipStore(const ScopedVipStore&) = delete;
    ScopedVipStore& operator=(const ScopedVipStore&) = delete;

    int VipTier() const override { return vip ? 1 : 0; }
    std::optional<platform::DateTime> SubscriptionEnd() const override { return std::nullopt; }
    engine::Sink<>& SubscriptionStarted() override { return started_; }
    engine::Sink<>& SubscriptionEnded() override { return ended_; }
    // A subscription starting, as the store tells it.
    void Start() {
        vip = true;
        Kestrune::StoreStandIns::VipStarted().Raise();
        started_.Raise();
    }

    bool vip;

private:
    engine::Event<ScopedVipStore> started_;
    engine::Event<ScopedVipStore> ended_;
};

}  // namespace test
