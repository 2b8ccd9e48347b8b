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

// What the banks and their popups use of the ads, remote switches, feedback and notification texts,
// and the start of a VIP subscription. The services implement it and install themselves; until then
// the defaults stand in: no ads, no remote switches, no feedback question. Whether the player is VIP
// is IVipSubscription's.
class StoreStandIns {
public:
    virtual ~StoreStandIns() = default;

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

    // Whether the feedback question is due, and asking it (finished runs when its dialog is hidden).
    virtual bool FeedbackDue() { return false; }
    virtual void AskForFeedback(std::function<void()> finished);

    static StoreStandIns& Instance();
    // Not owned; nullptr goes back to the defaults.
    static void Install(StoreStandIns* services);
};

}  // namespace Kestrune
