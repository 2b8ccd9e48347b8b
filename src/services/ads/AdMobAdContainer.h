#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "platform/RewardedAdNetwork.h"

namespace Kestrune::Ads {

class AdMobManager;

// One placement of the rewarded ads: one ad kept loaded, or two when buffered, so a second ad serves
// while the first reloads. Its loaded and reward notices are raised for whichever of its ads sent them.
class AdMobAdContainer {
public:
    static constexpr double FIRST_RETRY_SECONDS = 2;
    static constexpr double LONGEST_RETRY_SECONDS = 64;

    AdMobAdContainer(AdMobManager& manager, std::string name, std::string unitId, bool isBuffered);

    std::string adUnitName;
    std::string adUnitID;
    bool buffered = false;
    // Run whenever the placement has started loading a new ad; one holder at a time.
    std::function<void()> OnNewAdCreated;
    const void* newAdHolder = nullptr;

    void LoadAd();
    // True when the ad was shown; false while it still loads, and when there is none (a new one is
    // then loaded).
    bool BeginAd();
    platform::AdRequest CreateRequest() const;
    // The ad a press would show (logs which of a buffered pair).
    platform::RewardedAd* rewardedAd();
    bool CurrentAdLoaded() const;

    engine::Event<> OnAdLoaded;
    engine::Event<> OnUserEarnedReward;
    engine::Event<> OnAdClosed;

private:
    struct Slot {
        std::unique_ptr<platform::RewardedAd> ad;
        bool used = false;
        int failedLoads = 0;
        std::vector<engine::Connection> connections;
    };

    const Slot* Current() const;
    void MakeAd(Slot& slot);
    void Reload(Slot& slot);

    AdMobManager& manager_;
    Slot _rewardedAd1;
    Slot _rewardedAd2;
};

}  // namespace Kestrune::Ads
