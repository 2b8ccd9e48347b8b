#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/MockTimeProvider.h"
#include "core/TimeProvider.h"
#include "engine/GameObject.h"
#include "platform/DeviceClock.h"
#include "platform/FakeDeviceClock.h"
#include "platform/LocalNotifications.h"
#include "platform/PreferenceStores.h"
#include "platform/RecordingLocalNotifications.h"
#include "ui/MainUIStandIns.h"
#include "wolves/CharacterManager.h"
#include "wolves/SoundHooks.h"
#include "wolves/StoreStandIns.h"

namespace test {

class RecordingSounds final : public Kestrune::SoundHooks {
public:
    void ToggleCounterLoop(bool on) override { counterLoop.push_back(on); }
    void PlayCounterIncrement(bool shortVersion) override { ++counterIncrements; }
    void PlayLevelUp() override { ++levelUps; }
    std::vector<bool> counterLoop;
    int counterIncrements = 0;
    int levelUps = 0;
};

class RecordingStore final : public Kestrune::StoreStandIns {
public:
    bool IsVip() const override { return vip; }
    bool AdsEnabled() const override { return ads; }
    void ShowPackToBuy(int gemCost) override { packsShown.push_back(gemCost); }
    bool ShowCurrencyWindow(Kestrune::CurrencyName tab) override {
        windowTabs.push_back(tab);
        return hasWindow;
    }
    void ShowNeedMoreCurrency(std::function<void()> action, Kestrune::CurrencyName resource, int cost,
                              const std::string& bodyTerm,
                              std::function<void(const Kestrune::GemSpendEventArgs&)> gemsSpent) override {
        needMore.push_back({std::move(action), resource, cost, bodyTerm, std::move(gemsSpent)});
    }
    void ArmAdButton(engine::GameObject& button, std::function<void()> reward) override {
        adReward = std::move(reward);
    }
    void OpenShopTab(int tabIndex) override { shopTabs.push_back(tabIndex); }
    bool FeedbackDue() override { return feedbackDue; }
    void AskForFeedback(std::function<void()> finished) override { feedbackFinished = std::move(finished); }

    struct NeedMore {
        std::function<void()> action;
        Kestrune::CurrencyName resource;
        int cost;
        std::string bodyTerm;
        std::function<void(const Kestrune::GemSpendEventArgs&)> gemsSpent;
    };

    bool vip = false;
    bool ads = false;
    bool hasWindow = true;
    bool feedbackDue = false;
    std::vector<int> packsShown;
    std::vector<Kestrune::CurrencyName> windowTabs;
    std::vector<NeedMore> needMore;
    std::function<void()> adReward;
    std::vector<int> shopTabs;
    std::function<void()> feedbackFinished;
};

// Records the toasts; popups are switched on and off as the default does.
class RecordingUI final : public Kestrune::MainUIStandIns {
public:
    void ShowInfo(std::string_view term, const engine::i18n::NamedParameters& parameters) override {
        infos.emplace_back(term);
    }
    std::vector<std::string> infos;
};

// Fresh stores, an empty wolf store, a hand-wound game clock, a fake device clock and recording
// stand-ins, all put back at the end of the test.
class ScopedBankWorld {
public:
    ScopedBankWorld() : clock(std::make_shared<Kestrune::MockTimeProvider>()) {
        platform::Prefs::ResetInMemory();
        Kestrune::CharacterManager::Instance().ClearCachedCharacterData();
        Kestrune::TimeProvider::SetInstance(clock);
        platform::DeviceClock::Install(&deviceClock);
        platform::LocalNotifications::Install(&notifications);
        Kestrune::SoundHooks::Install(&sounds);
        Kestrune::StoreStandIns::Install(&store);
        Kestrune::MainUIStandIns::Install(&ui);
    }
    ~ScopedBankWorld() {
        Kestrune::MainUIStandIns::Install(nullptr);
        Kestrune::StoreStandIns::Install(nullptr);
        Kestrune::SoundHooks::Install(nullptr);
        platform::LocalNotifications::Install(nullptr);
        platform::DeviceClock::Install(nullptr);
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
    RecordingUI ui;
};

}  // namespace test
