/*
 * Owns the ad containers and decides when ads may run. OnCreate builds a container for each
 * placement, StartUp waits for the remote configuration and starts the ad network, and
 * OnInitialised loads the placements that are switched on. Screens arm their buttons through
 * ArmAdButton or AddAdButton, and containers come back here for delayed retries and for holding
 * the room open. Until the network has reported in, adsEnabled stays unset by this code.
 */
#include "services/ads/AdMobManager.h"

#include <string>

#include "core/util/GameSettings.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Service.h"
#include "platform/ArrayPrefs.h"
#include "platform/RewardedAdNetwork.h"
#include "services/ads/AdMobButton.h"
#include "services/ads/IRoomKeepOpen.h"
#include "services/config/FirebaseRemoteConfig.h"

namespace Kestrune::Ads {

// A second manager destroys its own object and builds no containers. The flag keeps its later
// OnBegin from starting the network again and its OnDestroy from unregistering the first manager's
// services.
void AdMobManager::OnCreate() {
    if (AdMobManager* existing = engine::Service<AdMobManager>::Find(); existing && existing != this) {
        duplicate_ = true;
        Owner().OwnerEngine().Destroy(&Owner());
        return;
    }
    Owner().OwnerEngine().DontDestroyOnLoad(&Owner());
    const auto& ids = GameSettings::Shared().adUnitIds;
    for (const Placement& placement : AdUnitNameToRemoteConfigName) {
        const auto id = ids.find(placement.adUnitName);
        // Without a unit id of its own the placement asks for ads under its name.
        if (id == ids.end())
            engine::Log::Warning(std::string("The settings name no ad unit for the placement ") +
                                 placement.adUnitName);
        // Buttons keep raw pointers to containers and containers capture themselves in callbacks,
        // so each is allocated on its own and stays put as the vector grows.
        adContainers.push_back(std::make_unique<AdMobAdContainer>(
            *this, placement.adUnitName, id == ids.end() ? placement.adUnitName : id->second,
            placement.buffered));
    }
}

void AdMobManager::OnBegin() {
    if (!duplicate_) StartRoutine(StartUp());
}

void AdMobManager::OnDestroy() {
    if (duplicate_) return;
    engine::Service<IRewardedAds>::Unregister(this);
    engine::Service<AdMobManager>::Unregister(this);
}

engine::Routine AdMobManager::StartUp() {
    // The master switch and the placement switches are read from the remote configuration, so
    // nothing is decided before it is ready.
    co_await engine::WaitUntil([] { return FirebaseRemoteConfig::configReady; });
    engine::Log::Error("Initialise Admob");
    if (!FirebaseRemoteConfig::GetBool(FirebaseRemoteConfig::ADS_ENABLED_KEY)) {
        engine::Log::Info("Dont start MobileAds due to remote config");
        co_return;
    }
    engine::Log::Info("Start MobileAds");
    platform::RewardedAdNetwork* network = engine::Service<platform::RewardedAdNetwork>::Get();
    if (!network) co_return;
    // Initialisation may finish after the manager is destroyed, so the callback goes through a
    // reference that can turn null.
    engine::Ref<AdMobManager> self(this);
    network->Initialize([self] {
        if (AdMobManager* manager = self.Get()) manager->OnInitialised();
    });
}

void AdMobManager::OnInitialised() {
    engine::Log::Info("MobileAds Initialised");
    adsEnabled = true;
    for (const auto& container : adContainers)
        if (PlacementSwitch(container->adUnitName)) container->LoadAd();
}

// Null for an unknown name, which AdMobButton answers by hiding.
AdMobAdContainer* AdMobManager::GetAdContainerByName(std::string_view name) {
    for (const auto& container : adContainers)
        if (container->adUnitName == name) return container.get();
    engine::Log::Error("Could not find ad container by name: " + std::string(name));
    return nullptr;
}

bool AdMobManager::Is13Plus() {
    return platform::ArrayPrefs::GetBool(PLAYER_OVER_13_KEY, false);
}

// A name missing from the table counts as switched off, so a mistyped placement hides its button.
bool AdMobManager::PlacementSwitch(std::string_view adUnitName) {
    for (const Placement& placement : AdUnitNameToRemoteConfigName)
        if (adUnitName == placement.adUnitName)
            return FirebaseRemoteConfig::GetBool(placement.remoteConfigName);
    return false;
}

// The limit is inclusive: with a maximum of 50, a shortage of 50 gems gets the offer and 51 does
// not. A missing maximum means no offer.
bool AdMobManager::OffersGemPopupAd(int gemsNeeded) {
    const std::optional<int> max = FirebaseRemoteConfig::FindInt("GemPopupMaxValue_int");
    return adsEnabled && FirebaseRemoteConfig::GetBool("GemPopupAd_bool") && max && *max >= gemsNeeded;
}

void AdMobManager::KeepRoomOpen(bool open) {
    if (IRoomKeepOpen* guard = engine::Service<IRoomKeepOpen>::Get()) guard->SetKeepOpen(open);
}

// Containers are not components and cannot start routines, so their retries run on the manager.
void AdMobManager::After(double seconds, std::function<void()> action) {
    StartRoutine(Delayed(seconds, std::move(action)));
}

// The action is taken by value because the coroutine outlives the call that started it; a
// reference would dangle after the wait. Real seconds keep retries independent of game time.
engine::Routine AdMobManager::Delayed(double seconds, std::function<void()> action) {
    co_await engine::WaitRealSeconds(seconds);
    action();
}

bool AdMobManager::RemoteSwitch(std::string_view key) const {
    return FirebaseRemoteConfig::GetBool(key);
}

std::optional<int> AdMobManager::RemoteNumber(std::string_view key) const {
    return FirebaseRemoteConfig::FindInt(key);
}

// For buttons that already carry their component and placement. While ads are off the button is
// hidden and the reward is not stored, so it has to be armed again later.
void AdMobManager::ArmAdButton(engine::GameObject& button, std::function<void()> reward) {
    auto* ad = button.GetComponent<AdMobButton>();
    if (!ad) {
        engine::Log::Error("No watch-ad button on " + button.Name());
        button.SetActive(false);
        return;
    }
    if (!adsEnabled) {
        ad->Hide();
        return;
    }
    ad->Initialise(std::move(reward));
}

// An existing component is reused, so repeated calls arm the same button again instead of stacking
// a second one. The container is also the object that gets shown and hidden.
void AdMobManager::AddAdButton(engine::GameObject& container, engine::ui::Button& beginButton,
                               std::string_view placement, std::function<void()> reward) {
    auto* ad = container.GetComponent<AdMobButton>();
    if (!ad) ad = container.AddComponent<AdMobButton>();
    ad->Initialise(std::move(reward), std::string(placement), &beginButton, &container);
}

// Going through the component also lets its grid close the gap; a plain object is just switched
// off.
void AdMobManager::HideAdButton(engine::GameObject& button) {
    if (auto* ad = button.GetComponent<AdMobButton>())
        ad->Hide();
    else
        button.SetActive(false);
}

}  // namespace Kestrune::Ads
