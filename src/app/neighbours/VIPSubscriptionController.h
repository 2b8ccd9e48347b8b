#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Kestrune {

// Stand-in for the store's VIP subscription: the kind held (0: none) and the start of one. The first
// one made is the instance.
class VIPSubscriptionController : public engine::Component {
public:
    static VIPSubscriptionController* Instance() { return instance.Get(); }

    void OnCreate() override {
        if (!instance) instance = this;
    }

    // A subscription starting: sets its kind and tells the listeners.
    void StartSubscription(int subType) {
        vipSubType = subType;
        VIPSubscriptionStarted.Raise();
    }

    int vipSubType = 0;
    engine::Event<VIPSubscriptionController> VIPSubscriptionStarted;

private:
    static inline engine::Ref<VIPSubscriptionController> instance;
};

}  // namespace Kestrune
