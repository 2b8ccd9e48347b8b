/*
 * Carries a VIP subscription from its purchase, or its saved state, to its end. vipSubType_
 * decides the state: 0 means none, and any other value blocks a purchase. Load and
 * PurchaseVIPSubscription both set it and start a polling routine through SetEndTimer; once the
 * end date has passed, EndSubscription clears the tier, saves and tells the listeners.
 */
#include "services/store/VIPSubscriptionController.h"

#include "core/time/TimeProvider.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "platform/PreferenceStores.h"
#include "ui/framework/UIFramework.h"
#include "wolves/currencies/StoreStandIns.h"

namespace Kestrune {

namespace {
// Returns the slot by reference, so OnCreate and OnDestroy can assign to it.
VIPSubscriptionController*& Current() {
    static VIPSubscriptionController* current = nullptr;
    return current;
}

void Toast(const char* term) {
    engine::Log::Info(std::string("VIP: ") + term);
    if (UIFramework* ui = engine::Service<UIFramework>::Find()) ui->ShowInfo(term);
}
}  // namespace

VIPSubscriptionController* VIPSubscriptionController::Instance() {
    return Current();
}

void VIPSubscriptionController::OnCreate() {
    Current() = this;
}

void VIPSubscriptionController::OnBegin() {
    if (!initialised_) Load();
}

void VIPSubscriptionController::OnDestroy() {
    // A newer controller may already hold the slot; clearing it then would make Instance() return
    // null while that one is alive.
    if (Current() == this) Current() = nullptr;
    engine::Service<IVipSubscription>::Unregister(this);
}

void VIPSubscriptionController::Load() {
    initialised_ = true;
    platform::SecondStore& second = platform::Prefs::Second();
    const int tier = second.GetInt(VIP_SUBTYPE_KEY, 0);
    if (tier == 0) return;
    vipSubType_ = tier;
    const std::string text = second.GetString(VIP_END_DATE_KEY);
    const std::optional<platform::DateTime> end = platform::DateTime::Parse(text);
    // Without a readable end the tier would never end; it is treated as over.
    if (!IsValidTier(tier) || !end) {
        engine::Log::Error("VIP Subscription time elapsed could not be loaded... (tier " +
                           std::to_string(tier) + ", end \"" + text + "\"); the subscription is ended");
        EndSubscription();
        return;
    }
    engine::Log::Info("VIP subscription ends " + end->ToText());
    // A subscription that ran out while the game was closed ends here, with the same save, event
    // and toast as one that ends during play.
    if (TimeProvider::TimeHasPassed(*end))
        EndSubscription();
    else
        SetEndTimer(*end);
}

void VIPSubscriptionController::PurchaseVIPSubscription(int tier) {
    // Besides refusing a second subscription, this guards the index below: tier 1 reads entry 0,
    // while tier 0 would wrap to a huge index.
    if (vipSubType_ != 0 || !IsValidTier(tier)) return;
    vipSubType_ = tier;
    SetEndTimer(TimeProvider::Now().AddDays(subscriptionLengths[static_cast<std::size_t>(tier - 1)]));
    // Saved before the toast, the chest and the events, so code they run finds the new tier in the
    // preferences.
    Save();
    Toast("InfoLabel_BecameVIP");
    platform::SecondStore& second = platform::Prefs::Second();
    // EndSubscription leaves this flag set, so buying again after an expiry opens no second chest.
    if ((tier == 1 || tier == 2) && second.GetInt(VIP_CHEST_RECEIVED, 0) == 0) {
        second.SetInt(VIP_CHEST_RECEIVED, 1);
        if (openEndangeredChest)
            openEndangeredChest();
        else
            engine::Log::Warning("VIP: no chest controller to open the Endangered chest");
    }
    VIPSubscriptionStarted.Raise();
    StoreStandIns::VipStarted().Raise();
}

void VIPSubscriptionController::EndSubscription() {
    StopRoutine(endWatch_);
    // Cleared before the event is raised: VIPStatusDisplayer reads the tier in its handler and
    // must find 0 to hide the icon.
    vipSubType_ = 0;
    Save();
    VIPSubscriptionEnded.Raise();
    Toast("InfoLabel_SubscriptionExpired");
}

void VIPSubscriptionController::SetEndTimer(const platform::DateTime& end) {
    subEndDate_ = end;
    // Stops an earlier watch first, so two never run side by side.
    StopRoutine(endWatch_);
    endWatch_ = StartRoutine(WatchEnd());
}

engine::Routine VIPSubscriptionController::WatchEnd() {
    while (true) {
        // Polls the date and does not sleep for the whole span, so a change of subEndDate_ or of
        // the clock counts at the next look; the end may be noticed about one interval late.
        co_await engine::WaitSeconds(END_POLL_SECONDS);
        if (subEndDate_ && TimeProvider::TimeHasPassed(*subEndDate_)) break;
    }
    // EndSubscription stops endWatch_, which is this very routine; the handle is dropped first so
    // that the routine does not stop itself halfway.
    endWatch_.Reset();
    EndSubscription();
}

void VIPSubscriptionController::Save() const {
    platform::SecondStore& second = platform::Prefs::Second();
    second.SetInt(VIP_SUBTYPE_KEY, vipSubType_);
    // After an expiry the old date is still written beside tier 0; Load returns on the 0 before it
    // reads the date.
    second.SetString(VIP_END_DATE_KEY, subEndDate_ ? subEndDate_->ToText() : std::string());
}

}  // namespace Kestrune
