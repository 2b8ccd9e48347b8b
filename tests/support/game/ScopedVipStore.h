#pragma once

#include "wolves/currencies/StoreStandIns.h"

namespace test {

// The store's seam answering VIP as told, installed for the life of the object.
class ScopedVipStore final : public Kestrune::StoreStandIns {
public:
    explicit ScopedVipStore(bool vip = false) : vip(vip) { Install(this); }
    ~ScopedVipStore() override { Install(nullptr); }
    ScopedVipStore(const ScopedVipStore&) = delete;
    ScopedVipStore& operator=(const ScopedVipStore&) = delete;

    bool IsVip() const override { return vip; }
    // A subscription starting, as the store tells it.
    void Start() {
        vip = true;
        VipStarted().Raise();
    }

    bool vip;
};

}  // namespace test
