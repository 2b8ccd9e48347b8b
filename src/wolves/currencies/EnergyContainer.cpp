/*
 * Refills the player's energy from elapsed time, spends it on request and offers a refill when
 * there is too little. A routine polls at a fixed interval, compares a saved time stamp with the
 * current time and adds the whole units earned since then. The amount and the stamp are both kept
 * in the second preference store, so time spent away counts at the next poll. Each successful
 * spend reschedules the notification for a full bar, and each refused one leads to the refill
 * popup.
 */
#include "wolves/currencies/EnergyContainer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/time/PreferencesUtility.h"
#include "core/time/TimeProvider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "platform/DeviceClock.h"
#include "platform/LocalNotifications.h"
#include "platform/PreferenceStores.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UIParent.h"
#include "ui/widgets/BarDisplay.h"
#include "wolves/currencies/EnergyRefillPopup.h"
#include "wolves/currencies/IEnergyNotificationTexts.h"
#include "wolves/currencies/IVipSubscription.h"
#include "wolves/currencies/StoreStandIns.h"
#include "wolves/currencies/SupplyAssets.h"
#include "wolves/currencies/SupplyContainer.h"

namespace Kestrune {

int EnergyContainer::EnergyRate() {
    return IVipSubscription::PlayerIsVip() ? ENERGY_PER_MIN_FOR_VIP : ENERGY_PER_MIN;
}

void EnergyContainer::OnEnable() {
    // The first poll waits its interval, so it always comes after the begin step's load.
    refresh_ = StartRoutine(RefreshEnergy());
}

void EnergyContainer::OnBegin() {
    // An Energy supply assigned beforehand is kept; otherwise the shared asset is used.
    if (!Energy) Energy = &SupplyAssets::Energy();
    InitializeSupply(*Energy, CURRENT_ENERGY_KEY, MAX_ENERGY, energyBarDisplay.Get());
}

void EnergyContainer::InitializeSupply(Supply& supply, std::string_view prefKey, int startingAmount,
                                       BarDisplay* bar) {
    // The saved amount is loaded before anything subscribes, so loading does not write it back to
    // the store. The bar therefore needs its own first update at the end.
    supply.Initialize(SupplyContainer::ReadSavedAmount(prefKey, startingAmount));
    supply.AmountChanged
        .Subscribe([key = std::string(prefKey)](Supply&, const SupplyEventArgs& args) {
            platform::Prefs::Second().SetInt(key, args.Amount);
        })
        .Release();
    engine::Ref<BarDisplay> barRef(bar);
    supply.AmountChanged
        .Subscribe([barRef](Supply&, const SupplyEventArgs& args) {
            if (BarDisplay* display = barRef.Get()) display->UpdateDisplay(args.Amount, MAX_ENERGY);
        })
        .Release();
    if (bar) bar->UpdateDisplay(supply.Amount(), MAX_ENERGY);
}

engine::Routine EnergyContainer::RefreshEnergy() {
    while (true) {
        co_await engine::WaitSeconds(REFRESH_ENERGY_INTERVAL);
        PollEnergy();
    }
}

void EnergyContainer::PollEnergy() {
    platform::SecondStore& store = platform::Prefs::Second();
    if (!Energy) return;
    if (store.GetString(LAST_ENERGY_UPDATE).empty()) {
        // Adding zero changes no energy but writes the stamp, which starts the refill clock on a
        // first run.
        UpdateEnergy(0);
        return;
    }
    // A stamp that does not parse is logged by the reader and counts as absent.
    std::optional<platform::DateTime> last = PreferencesUtility::GetDateTime(LAST_ENERGY_UPDATE);
    const platform::DateTime now = TimeProvider::Now();
    if (!last) {
        UpdateEnergy(0);
        return;
    }
    // A stamp in the future means the clock went back. It is deleted and nothing is granted now;
    // the next poll finds no stamp and writes a new one.
    if (*last > now) {
        store.DeleteKey(LAST_ENERGY_UPDATE);
        last = now;
    }
    // The cast to double keeps part minutes: 90 seconds become 1.5.
    const double minutes = static_cast<double>((now - *last).count()) / platform::DateTime::MICROS_PER_MINUTE;
    // Held below the int range: a stamp years old is worth a full bar, not an overflow.
    const double units = std::min(std::trunc(minutes * EnergyRate()), static_cast<double>(MAX_ENERGY) * 2);
    const int n = static_cast<int>(units);
    // Below one whole unit the stamp is left alone, so short waits add up over several polls. At a
    // rate of 2 a minute, 20 seconds truncate to 0, while 40 seconds since the same stamp give 1.
    if (n > 0) UpdateEnergy(n);
}

// Energy must be set; PollEnergy checks that before calling. The stamp moves even when the limit
// cuts the amount added.
void EnergyContainer::UpdateEnergy(int amountToAdd) {
    Energy->AddSupplyWithMaxLimit(amountToAdd, MAX_ENERGY);
    platform::Prefs::Second().SetString(LAST_ENERGY_UPDATE, TimeProvider::Now().ToText());
}

double EnergyContainer::NumMinutesToRefillEnergy() const {
    const int amount = Energy ? Energy->Amount() : MAX_ENERGY;
    // Divided as double so part minutes survive: 5 missing units at 2 a minute take 2.5 minutes.
    // Without a supply the bar counts as full and the answer is 0.
    return static_cast<double>(MAX_ENERGY - amount) / EnergyRate();
}

bool EnergyContainer::UseEnergy(int amount) {
    if (Energy && Energy->UseSupply(amount)) {
        // Scheduled after the spend, because the time to a full bar is worked out from what is
        // left.
        ScheduleEnergyRefilledNotification();
        return true;
    }
    ShowEnergyRefillPopup();
    return false;
}

bool EnergyContainer::UseEnergyBattle(int amount) {
    if (Energy && Energy->UseSupply(amount)) {
        ScheduleEnergyRefilledNotification();
        return true;
    }
    // The refusal is returned at once, and the popup follows after a wait in real seconds.
    StartRoutine(ShowPopupAfterRealDelay(BATTLE_POPUP_DELAY));
    return false;
}

engine::Routine EnergyContainer::ShowPopupAfterRealDelay(double seconds) {
    co_await engine::WaitRealSeconds(seconds);
    ShowEnergyRefillPopup();
}

void EnergyContainer::ScheduleEnergyRefilledNotification() {
    const auto [title, text] = IEnergyNotificationTexts::Current().GetEnergyFullNotificationPair();
    // The fire time is counted from the device clock, while the refill stamp uses TimeProvider.
    const platform::DateTime fireTime =
        platform::DeviceClock::Instance().Now().AddMinutes(NumMinutesToRefillEnergy());
    platform::LocalNotifications::Instance().ScheduleOneShot(fireTime, title, text,
                                                             ENERGY_FULL_NOTIFICATION_ID);
}

void EnergyContainer::ShowEnergyRefillPopup() {
    UIFramework* framework = engine::Service<UIFramework>::Find();
    engine::GameObject* root = framework ? framework->uiRoot.Get() : nullptr;
    if (!root) {
        engine::Log::Error("EnergyContainer: no UI framework root to open the refill offer under");
        return;
    }
    engine::GameObject* object = engine::Prefabs::Instantiate(energyRefillDialogPrefab, root);
    if (!object) return;
    EnergyRefillPopup* popup = object->GetComponentInChildren<EnergyRefillPopup>(true);
    if (!popup) {
        engine::Log::Error("Template '" + energyRefillDialogPrefab + "' has no EnergyRefillPopup");
        // Without its popup component the dialog could not be driven, so the new object is removed
        // again.
        object->OwnerEngine().Destroy(object);
        return;
    }
    popup->Initialise();
    // The food, gold and gem displays are handed over before Show, so the popup knows them when it
    // opens.
    popup->AddUIParentToShow(foodParent.Get());
    popup->AddUIParentToShow(goldParent.Get());
    popup->AddUIParentToShow(gemsParent.Get());
    popup->Show();
    // This handler captures the container, so its connection is kept in a member. The handlers in
    // InitializeSupply hold no pointer to the container and are released instead.
    popupConnections_.push_back(
        popup->EnergyRefillBought.Subscribe([this](EnergyRefillPopup&, const GemSpendEventArgs& args) {
            EnergyRefillBought.Raise(*this, args);
        }));
}

}  // namespace Kestrune
