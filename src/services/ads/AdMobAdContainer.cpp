/*
 * Keeps one placement supplied with rewarded ads. LoadAd fills the slots through MakeAd, which
 * ties each ad's events to its slot; BeginAd shows the ad that Current picks. A closed ad leads
 * back to LoadAd and a failed load to Reload, so a slot gets a fresh ad instead of reusing a shown
 * one. The handlers hold pointers to the container and its slots, so a container must not move
 * once it has loaded.
 */
#include "services/ads/AdMobAdContainer.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Service.h"
#include "services/ads/AdMobManager.h"

namespace Kestrune::Ads {

AdMobAdContainer::AdMobAdContainer(AdMobManager& manager, std::string name, std::string unitId,
                                   bool isBuffered)
    : adUnitName(std::move(name)), adUnitID(std::move(unitId)), buffered(isBuffered), manager_(manager) {}

// Is13Plus answers false until the player's age is stored, so until then requests are
// child-directed and limited to "PG".
platform::AdRequest AdMobAdContainer::CreateRequest() const {
    const bool over13 = AdMobManager::Is13Plus();
    platform::AdRequest request;
    request.childDirected = !over13;
    request.extras["max_ad_content_rating"] = over13 ? "T" : "PG";
    return request;
}

// Leaves the slot empty when there is no ad network; callers find that as a null ad. The failure
// count is not reset here but by a successful load.
void AdMobAdContainer::MakeAd(Slot& slot) {
    platform::RewardedAdNetwork* network = engine::Service<platform::RewardedAdNetwork>::Get();
    slot.connections.clear();
    slot.ad.reset();
    slot.used = false;
    if (!network) return;
    slot.ad = network->CreateAd(adUnitID);
    platform::RewardedAd& ad = *slot.ad;
    Slot* self = &slot;
    slot.connections.push_back(ad.OnAdLoaded.Subscribe([this, self] {
        self->failedLoads = 0;
        OnAdLoaded.Raise();
    }));
    // Marked on opening, not on closing, so that CurrentAdLoaded stops counting the ad while it is
    // still on screen.
    slot.connections.push_back(ad.OnAdOpening.Subscribe([self] { self->used = true; }));
    slot.connections.push_back(ad.OnUserEarnedReward.Subscribe([this] { OnUserEarnedReward.Raise(); }));
    // Listeners hear of the close before LoadAd runs, so a button settles its reward before it is
    // told of the next ad.
    slot.connections.push_back(ad.OnAdClosed.Subscribe([this] {
        engine::Log::Info("HandleRewardedAdClosed event received");
        AdMobManager::KeepRoomOpen(false);
        OnAdClosed.Raise();
        LoadAd();
    }));
    slot.connections.push_back(ad.OnAdFailedToLoad.Subscribe([this, self](const std::string& message) {
        engine::Log::Info("HandleRewardedAdFailedToLoad event received with message: " + message);
        Reload(*self);
    }));
    slot.connections.push_back(ad.OnAdFailedToShow.Subscribe([](const std::string& message) {
        engine::Log::Info("HandleRewardedAdFailedToShow event received with message: " + message);
        // No close follows a show that failed: the room must not stay held open for good.
        AdMobManager::KeepRoomOpen(false);
    }));
    // Loading starts last, with the handlers in place, so that a result reported at once is not
    // missed.
    ad.Load(CreateRequest());
}

// A failed load is tried again, each time after twice the wait, so a network without ads is not
// asked every frame and a placement is not left empty for good.
void AdMobAdContainer::Reload(Slot& slot) {
    // The waits run 2, 4, 8, 16, 32 and then 64 seconds for each further failure. Capping the
    // exponent at 10 keeps the power small however long the failures go on.
    const double wait =
        std::min(LONGEST_RETRY_SECONDS, FIRST_RETRY_SECONDS * std::pow(2.0, std::min(slot.failedLoads, 10)));
    ++slot.failedLoads;
    Slot* self = &slot;
    const platform::RewardedAd* failed = slot.ad.get();
    manager_.After(wait, [this, self, failed] {
        // A newer ad made since (after a close) takes the retry's place.
        if (self->ad.get() != failed) return;
        const int failures = self->failedLoads;
        MakeAd(*self);
        self->failedLoads = failures;
        engine::Log::Info("created and loading ad + " + adUnitName);
        if (OnNewAdCreated) OnNewAdCreated();
    });
}

// An unbuffered placement replaces its ad on each call. A buffered one refills just the slots that
// are empty or used, so an ad still waiting to be shown is kept.
void AdMobAdContainer::LoadAd() {
    if (!buffered) {
        MakeAd(_rewardedAd1);
        engine::Log::Info("created and loading ad + " + adUnitName);
        if (OnNewAdCreated) OnNewAdCreated();
        return;
    }
    if (!_rewardedAd1.ad || _rewardedAd1.used) {
        engine::Log::Info("load ad1");
        MakeAd(_rewardedAd1);
    }
    if (_rewardedAd2.ad && !_rewardedAd2.used) {
        engine::Log::Info("created and loading ad + " + adUnitName);
        if (OnNewAdCreated) OnNewAdCreated();
        return;
    }
    engine::Log::Info("load ad2");
    MakeAd(_rewardedAd2);
    engine::Log::Info("created and loading ad + " + adUnitName);
    if (OnNewAdCreated) OnNewAdCreated();
}

// With both ads loaded the second goes first; once it opens it counts as used and the first takes
// over. The first is also the fallback when it is empty or still loading, so callers have to check
// the slot's ad.
const AdMobAdContainer::Slot* AdMobAdContainer::Current() const {
    if (!buffered) return &_rewardedAd1;
    if (_rewardedAd2.ad && _rewardedAd2.ad->IsLoaded() && !_rewardedAd2.used) return &_rewardedAd2;
    return &_rewardedAd1;
}

platform::RewardedAd* AdMobAdContainer::rewardedAd() {
    const Slot* current = Current();
    if (buffered) engine::Log::Info(current == &_rewardedAd2 ? "Give Ad 2" : "Give ad 1");
    return current->ad.get();
}

bool AdMobAdContainer::CurrentAdLoaded() const {
    const Slot* current = Current();
    return current->ad && !current->used && current->ad->IsLoaded();
}

bool AdMobAdContainer::BeginAd() {
    platform::RewardedAd* ad = rewardedAd();
    if (!ad) {
        // Nothing to show: say so, and load one, so the button comes back once it is there.
        engine::Log::Error("rewardedAd is null");
        LoadAd();
        return false;
    }
    if (!ad->IsLoaded()) {
        engine::Log::Info("Still loading ad");
        return false;
    }
    // The room is held before the ad takes the screen; the closed and failed-to-show handlers let
    // it go again.
    AdMobManager::KeepRoomOpen(true);
    ad->Show();
    return true;
}

}  // namespace Kestrune::Ads
