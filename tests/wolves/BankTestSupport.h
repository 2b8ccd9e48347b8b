#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/time/MockTimeProvider.h"
#include "core/time/TimeProvider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/ui/Label.h"
#include "game/ScenePart.h"
#include "platform/DeviceClock.h"
#include "platform/FakeDeviceClock.h"
#include "platform/LocalNotifications.h"
#include "platform/PreferenceStores.h"
#include "platform/RecordingLocalNotifications.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UISounds.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/currencies/IRewardedAds.h"
#include "wolves/currencies/IVipSubscription.h"
#include "wolves/currencies/StoreStandIns.h"
#include "wolves/roster/CharacterManager.h"

namespace test {

// Counts the sounds the banks and their popups play, by what they are.
class RecordingSounds {
public:
    void Take(std::string_view sound) {
        using Kestrune::UISounds;
        if (sound == UISounds::COUNTER_LOOP_ON) counterLoop.push_back(true);
        if (sound == UISounds::COUNTER_LOOP_OFF) counterLoop.push_back(false);
        if (sound == UISounds::COUNTER_INCREMENT || sound == UISounds::COUNTER_INCREMENT_SHORT)
            ++counterIncrements;
        if (sound == UISounds::LEVEL_UP) ++levelUps;
        ++byName[std::string(sound)];
    }
    std::vector<bool> counterLoop;
    int counterIncrements = 0;
    int levelUps = 0;
    std::map<std::string, int> byName;
};

// The store's stand-ins as recorded, and a VIP subscription answering `vip`.
class RecordingStore final : public Kestrune::StoreStandIns, public Kestrune::IVipSubscription {
public:
    int VipTier() const override { return vip ? 1 : 0; }
    std::optional<platform::DateTime> SubscriptionEnd() const override { return std::nullopt; }
    engine::Sink<>& SubscriptionStarted() override { return started_; }
    engine::Sink<>& SubscriptionEnded() override { return ended_; }

    bool vip = false;

private:
    engine::Event<RecordingStore> started_;
    engine::Event<RecordingStore> ended_;
};

// The rewarded ads as the energy popup sees them: on or off, and the reward of the armed button.
class RecordingAds final : public Kestrune::IRewardedAds {
public:
    bool AdsEnabled() const override { return enabled; }
    // A switch not listed in `switches` reads as `enabled`; a number not in `numbers` is not set.
    bool RemoteSwitch(std::string_view key) const override {
        const auto it = switches.find(std::string(key));
        return it == switches.end() ? enabled : it->second;
    }
    std::optional<int> RemoteNumber(std::string_view key) const override {
        const auto it = numbers.find(std::string(key));
        return it == numbers.end() ? std::nullopt : std::optional<int>(it->second);
    }
    void ArmAdButton(engine::GameObject&, std::function<void()> armed) override { reward = std::move(armed); }
    void AddAdButton(engine::GameObject&, engine::ui::Button&, std::string_view,
                     std::function<void()> armed) override {
        reward = std::move(armed);
    }
    void HideAdButton(engine::GameObject& button) override { button.SetActive(false); }

    bool enabled = false;
    std::map<std::string, bool> switches;
    std::map<std::string, int> numbers;
    std::function<void()> reward;
};

// The main scene's UI framework (with its toast, "Info/InfoPanel/InfoLabel") and UI manager under a
// test's UI root; build it inside the test's batch build.
inline Kestrune::MainSceneUIManager* BuildMainUI(engine::GameObject* uiRoot) {
    auto* framework =
        test::AddServiceIfFree<Kestrune::UIFramework>(engine::CreateObject("UIFramework", uiRoot));
    framework->uiRoot = uiRoot;
    engine::GameObject* info = engine::CreateObject("Info", uiRoot);
    engine::GameObject* panel = engine::CreateObject("InfoPanel", info);
    panel->SetActive(false);
    engine::GameObject* label = engine::CreateObject("InfoLabel", panel);
    label->AddComponent<engine::ui::Label>();
    label->AddComponent<Kestrune::DynamicLocalizedUILabel>();
    framework->info = info;
    return test::AddService<Kestrune::MainSceneUIManager>(engine::CreateObject("MainUI", uiRoot));
}

// Fresh stores, an empty wolf store, a hand-wound game clock, a fake device clock, counted UI sounds
// and the recording store stand-in, all put back at the end of the test.
class ScopedBankWorld {
public:
    ScopedBankWorld() : clock(std::make_shared<Kestrune::MockTimeProvider>()) {
        platform::Prefs::ResetInMemory();
        Kestrune::CharacterManager::Instance().ClearCachedCharacterData();
        engine::Service<Kestrune::TimeProvider>::Register(clock);
        engine::Service<const platform::DeviceClock>::Register(&deviceClock);
        engine::Service<platform::LocalNotifications>::Register(&notifications);
        engine::Service<Kestrune::UISounds::Player>::Register(std::make_shared<Kestrune::UISounds::Player>(
            [this](std::string_view sound) { sounds.Take(sound); }));
        Kestrune::StoreStandIns::Install(&store);
        engine::Service<Kestrune::IRewardedAds>::Register(&ads);
        engine::Service<Kestrune::IVipSubscription>::Register(&store);
    }
    ~ScopedBankWorld() {
        engine::Service<Kestrune::IVipSubscription>::Unregister(&store);
        engine::Service<Kestrune::IRewardedAds>::Reset();
        Kestrune::StoreStandIns::Install(nullptr);
        engine::Service<Kestrune::UISounds::Player>::Reset();
        engine::Service<platform::LocalNotifications>::Reset();
        engine::Service<const platform::DeviceClock>::Reset();
        Kestrune::TimeProvider::ResetToDefault();
        Kestrune::CharacterManager::Instance().ClearCachedCharacterData();
        platform::Prefs::ResetInMemory();
    }
    ScopedBankWorld(const ScopedBankWorld&) = delete;
    ScopedBankWorld& operator=(const ScopedBankWorld&) = delete;

    std::shared_ptr<Kestrune::MockTimeProvider> clock;
    platform::FakeDeviceClock deviceClock;
    platform::RecordingLocalNotifications notifications;
    RecordingSounds sounds;
    RecordingStore store;
    RecordingAds ads;
};

}  // namespace test
