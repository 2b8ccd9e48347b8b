#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Event.h"

namespace platform {

// What an ad request carries: whether the ad must be fit for children, and the network's extras
// ("max_ad_content_rating", ...).
struct AdRequest {
    bool childDirected = true;
    std::map<std::string, std::string> extras;
};

// One rewarded video of the ad network: loaded once, shown once. Every notice is raised on the main
// thread, at a frame after the call that caused it.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    engine::Event<> OnAdLoaded;
    engine::Event<const std::string&> OnAdFailedToLoad;  // the network's message
    engine::Event<const std::string&> OnAdFailedToShow;
    engine::Event<> OnAdOpening;
    engine::Event<> OnAdClosed;
    engine::Event<> OnUserEarnedReward;
};

// The rewarded-video ad network (Service Locator: engine::Service<RewardedAdNetwork>). None
// installed: the game runs without ads.
class RewardedAdNetwork {
public:
    virtual ~RewardedAdNetwork() = default;
    // `initialised` runs on the main thread once the network is up.
    virtual void Initialize(std::function<void()> initialised) = 0;
    virtual std::unique_ptr<RewardedAd> CreateAd(const std::string& adUnitId) = 0;
};

}  // namespace platform
