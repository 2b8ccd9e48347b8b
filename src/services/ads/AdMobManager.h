#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "services/ads/AdMobAdContainer.h"
#include "wolves/currencies/IRewardedAds.h"

namespace Kestrune::Ads {

// The rewarded ads, persistent across scene loads (engine::Service<AdMobManager> and, for the layers
// below, engine::Service<IRewardedAds>). Once remote configuration is ready it starts the ad network
// when "AdMobEnabled_bool" allows, and keeps ads loaded for each placement whose switch is on.
class AdMobManager : public engine::Component, public IRewardedAds {
public:
    static constexpr const char* PLAYER_OVER_13_KEY = "PlayerOver13";

    struct Placement {
        const char* adUnitName;
        const char* remoteConfigName;
        bool buffered;
    };
    static constexpr std::array<Placement, 3> AdUnitNameToRemoteConfigName{{
        {"EnergyRefill", "EnergyRefilAd_bool", false},
        {"GachaChestAd", "GachaChestAd_bool", true},
        {"GemPopup", "GemPopupAd_bool", false},
    }};

    static inline bool adsEnabled = false;

    std::vector<std::unique_ptr<AdMobAdContainer>> adContainers;

    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

    // The placement of that name; none (and an error) when there is none.
    AdMobAdContainer* GetAdContainerByName(std::string_view name);
    static bool Is13Plus();
    // The remote switch of a placement; off for an unknown one.
    static bool PlacementSwitch(std::string_view adUnitName);
    // Whether the buy-gems popup, closing with that many gems missing, offers the more-gems ad (the
    // popup adds its own condition, not in battle): ads run, "GemPopupAd_bool" is on and
    // "GemPopupMaxValue_int" is there and at least the gems missing.
    static bool OffersGemPopupAd(int gemsNeeded);
    // Holds the online room open while an ad covers the game, through the scene's connection guard.
    static void KeepRoomOpen(bool open);
    // Runs `action` after `seconds` of real time, while this manager lives.
    void After(double seconds, std::function<void()> action);
    // A new run (each test starts one): ads off.
    static void Reset() { adsEnabled = false; }

    bool AdsEnabled() const override { return adsEnabled; }
    bool RemoteSwitch(std::string_view key) const override;
    std::optional<int> RemoteNumber(std::string_view key) const override;
    void ArmAdButton(engine::GameObject& button, std::function<void()> reward) override;
    void AddAdButton(engine::GameObject& container, engine::ui::Button& beginButton,
                     std::string_view placement, std::function<void()> reward) override;
    void HideAdButton(engine::GameObject& button) override;

private:
    engine::Routine StartUp();
    engine::Routine Delayed(double seconds, std::function<void()> action);
    void OnInitialised();
    bool duplicate_ = false;
};

}  // namespace Kestrune::Ads
