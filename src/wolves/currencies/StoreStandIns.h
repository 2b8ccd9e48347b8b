#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/time/GemSpendEventArgs.h"
#include "core/util/CurrencyName.h"
#include "engine/Event.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// What the banks and their popups use of the store and VIP. The
// store services implement it and install themselves; until then the defaults stand in: no VIP, no
// currency window, and popups of the store only log that they are not there. Every VIP
// question of the game is asked here.
class StoreStandIns {
public:
    virtual ~StoreStandIns() = default;

    // Asked afresh at every use.
    virtual bool IsVip() const;
    // Where IsVip reads the subscription (the VIP controller sits above this layer); none: not VIP.
    static void SetVipSource(std::function<bool()> source);
    // Raised by the store when a VIP subscription starts, whichever store is installed.
    static engine::Event<>& VipStarted();

    static constexpr const char* PACK_OFFER_HEADER = "DialogueHeader_NeedMoreGems";
    static constexpr const char* PACK_OFFER_BODY = "NeedMoreGemsBody";

    // The gem-pack offer for the gems missing to reach gemCost.
    virtual void ShowPackToBuy(int gemCost);
    // Opens the currency window on the tab of that currency (gold, gems or meat); false when the
    // scene has no window.
    virtual bool ShowCurrencyWindow(CurrencyName tab);
    // The pay-gems-for-what-is-missing popup. `gemsSpent` is run with the popup's gem spend once it
    // is paid, after actionToPerform.
    virtual void ShowNeedMoreCurrency(std::function<void()> actionToPerform, CurrencyName resource, int cost,
                                      const std::string& bodyTerm,
                                      std::function<void(const GemSpendEventArgs&)> gemsSpent);

    // The shop screen on its main tab of that index (2 is the VIP offer).
    virtual void OpenShopTab(int tabIndex);

    static StoreStandIns& Instance();
    // Not owned; nullptr goes back to the defaults.
    static void Install(StoreStandIns* services);
};

}  // namespace Kestrune
