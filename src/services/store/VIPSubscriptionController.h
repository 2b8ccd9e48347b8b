#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "platform/DateTime.h"
#include "wolves/currencies/IVipSubscription.h"

namespace Kestrune {

// The VIP subscription of the main scene: a tier bought with gems that ends by itself at its end
// date, also across restarts, since tier and end date are saved. A saved tier without a readable
// end date counts as ended. The first tier 1 or 2 also opens one Endangered chest per install.
class VIPSubscriptionController : public engine::Component, public IVipSubscription {
public:
    static constexpr std::array<int, 3> subscriptionCosts{70, 200, 1000};
    static constexpr std::array<int, 3> subscriptionLengths{7, 30, 365};  // days
    static constexpr const char* VIP_SUBTYPE_KEY = "vipSubTypeKey";
    static constexpr const char* VIP_END_DATE_KEY = "vipSubDateEndKey";
    static constexpr const char* VIP_CHEST_RECEIVED = "VIPChestReceived";
    static constexpr double END_POLL_SECONDS = 0.5;

    // Opens the Endangered chest of a first VIP purchase (the chest controller sits above this layer).
    std::function<void()> openEndangeredChest;

    engine::Event<VIPSubscriptionController> VIPSubscriptionStarted;
    engine::Event<VIPSubscriptionController> VIPSubscriptionEnded;

    // The controller of the running main scene, or none.
    static VIPSubscriptionController* Instance();
    static bool IsValidTier(int tier) { return tier >= 1 && tier <= 3; }

    int vipSubType() const { return vipSubType_; }
    int VipTier() const override { return vipSubType_; }
    std::optional<platform::DateTime> SubscriptionEnd() const override {
        return vipSubType_ != 0 ? subEndDate_ : std::nullopt;
    }
    engine::Sink<>& SubscriptionStarted() override { return VIPSubscriptionStarted; }
    engine::Sink<>& SubscriptionEnded() override { return VIPSubscriptionEnded; }
    const std::optional<platform::DateTime>& SubEndDate() const { return subEndDate_; }

    // Starts a tier that has been paid for; nothing while a tier runs or for a tier outside 1 to 3.
    void PurchaseVIPSubscription(int tier);
    void EndSubscription();
    void Load();

    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

private:
    void SetEndTimer(const platform::DateTime& end);
    engine::Routine WatchEnd();
    void Save() const;

    bool initialised_ = false;
    int vipSubType_ = 0;
    std::optional<platform::DateTime> subEndDate_;
    engine::RoutineHandle endWatch_;
};

}  // namespace Kestrune
