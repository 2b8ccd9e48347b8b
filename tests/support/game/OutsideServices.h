#pragma once

#include "engine/Service.h"
#include "platform/Analytics.h"
#include "platform/FileRemoteConfig.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/RemoteConfig.h"
#include "platform/RewardedAdNetwork.h"
#include "platform/SandboxAdNetwork.h"
#include "services/ads/AdMobManager.h"
#include "services/config/FirebaseInitialize.h"
#include "services/config/FirebaseRemoteConfig.h"

namespace test {

// The outside services as the front end installs them, kept in memory: remote configuration with
// nothing published (publish before the boot to change that), the sandbox ad network and the two
// analytics services recording what they get. The run-wide flags of the game's side start cleared and
// are cleared again at the end.
class OutsideServices {
public:
    OutsideServices() {
        ClearFlags();
        engine::Service<platform::RemoteConfig>::Register(&config);
        engine::Service<platform::RewardedAdNetwork>::Register(&ads);
        engine::Service<platform::EventAnalytics>::Register(&events);
        engine::Service<platform::AppEventAnalytics>::Register(&appEvents);
    }
    ~OutsideServices() {
        engine::Service<platform::AppEventAnalytics>::Reset();
        engine::Service<platform::EventAnalytics>::Reset();
        engine::Service<platform::RewardedAdNetwork>::Reset();
        engine::Service<platform::RemoteConfig>::Reset();
        ClearFlags();
    }
    OutsideServices(const OutsideServices&) = delete;
    OutsideServices& operator=(const OutsideServices&) = delete;

    // Ads on for every placement.
    void PublishAdsOn() {
        config.Publish("AdMobEnabled_bool", "true");
        config.Publish("EnergyRefilAd_bool", "true");
        config.Publish("GachaChestAd_bool", "true");
        config.Publish("GemPopupAd_bool", "true");
    }

    platform::FileRemoteConfig config;
    platform::SandboxAdNetwork ads;
    platform::JsonLinesAnalytics events;
    platform::JsonLinesAnalytics appEvents;

private:
    static void ClearFlags() {
        Kestrune::FirebaseInitialize::Reset();
        Kestrune::FirebaseRemoteConfig::Reset();
        Kestrune::Ads::AdMobManager::Reset();
    }
};

}  // namespace test
