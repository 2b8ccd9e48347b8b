#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Event.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// What the banks and their popups use of the store, VIP, ads, feedback and notification texts. The
// services implement it and install themselves; until then the defaults stand in: no VIP, no ads,
// no remote switches, and popups not built yet only log that they are not there. Every VIP question
// of the game is asked here.
class StoreStandIns {
public:
    virtual ~StoreStandIns() = default;

    // Asked afresh at every use.
    virtual bool IsVip() const;
    // Where IsVip reads the subscription (the VIP controller sits above this layer); none: not VIP.
    static void SetVipSource(std::function<bool()> source);
    // Raised by the store when a VIP subscription starts, whichever store is installed.
    static engine::Event<>& VipStarted();
    virtual bool AdsEnabled() const { return false; }
    // Remote configuration values; until it is connected every switch is off and every number 0.
    virtual bool RemoteBool(std::string_view) const { return false; }
    virtual int RemoteInt(std::string_view) const { return 0; }

    // One (title, text) pair for the energy-full notification.
    virtual std::pair<std::string, std::string> GetEnergyFullNotificationPair();

    // The watch-ad button: armed with the action a watched ad pays, or hidden.
    virtual void ArmAdButton(engine::GameObject& button, std::function<void()> reward);
    virtual void HideAdButton(engine::GameObject& button);

    // The shop screen on its main tab of that index (2 is the VIP offer).
    virtual void OpenShopTab(int tabIndex);

    // Whether the feedback question is due, and asking it (finished runs when its dialog is hidden).
    virtual bool FeedbackDue() { return false; }
    virtual void AskForFeedback(std::function<void()> finished);

    static StoreStandIns& Instance();
    // Not owned; nullptr goes back to the defaults.
    static void Install(StoreStandIns* services);
};

}  // namespace Kestrune
