/*
 * Decides which sound and store services callers get: the one last installed, or a built-in
 * default while none is. The default sounds pass each call on to the scene's SoundManager, and the
 * default store mostly logs, hides buttons or does nothing. Callers therefore need no null test.
 */
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "wolves/SoundHooks.h"
#include "wolves/StoreStandIns.h"

namespace Kestrune {

namespace {

// Until something else is installed the hooks play through the scene's sound service, when there is one.
class SoundServiceHooks final : public SoundHooks {
public:
    void ToggleCounterLoop(bool on) override {
        // The service is looked up at each call and not kept, so one that appears or goes later is
        // respected; without one the call is silent.
        if (SoundManager* sound = SoundManager::Instance()) sound->ToggleCounterLoop(on);
    }
    void PlayCounterIncrement(bool shortVersion) override {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayCounterIncrement(shortVersion);
    }
    void PlayLevelUp() override {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayLevelUp();
    }
    void PlaySpendGems() override {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySpendGems();
    }
    void PlayBackButton() override {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayBackButton();
    }
    void PlayForwardButton() override {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayForwardButton();
    }
};

SoundServiceHooks defaultSounds;
// Not owned: nothing here deletes an installed object, so it must stay alive until another, or
// nullptr, is installed.
SoundHooks* installedSounds = nullptr;
StoreStandIns defaultStore;
StoreStandIns* installedStore = nullptr;
}  // namespace

SoundHooks& SoundHooks::Instance() { return installedSounds ? *installedSounds : defaultSounds; }
void SoundHooks::Install(SoundHooks* hooks) { installedSounds = hooks; }


StoreStandIns& StoreStandIns::Instance() { return installedStore ? *installedStore : defaultStore; }
void StoreStandIns::Install(StoreStandIns* services) { installedStore = services; }

std::pair<std::string, std::string> StoreStandIns::GetEnergyFullNotificationPair() {
    return {"Your Energy is Refilled!", "Your wolves are rested and ready to hunt."};
}

void StoreStandIns::ShowPackToBuy(int gemCost) {
    engine::Log::Warning("The gem pack offer is not available (" + std::to_string(gemCost) + " gems)");
}

bool StoreStandIns::ShowCurrencyWindow(CurrencyName) { return false; }

// Neither callback is called, so a caller must not count on hearing back.
void StoreStandIns::ShowNeedMoreCurrency(std::function<void()>, CurrencyName, int cost, const std::string& bodyTerm,
                                         std::function<void(const GemSpendEventArgs&)>) {
    engine::Log::Warning("The need-more-currency popup is not available (" + bodyTerm + ", " +
                         std::to_string(cost) + ")");
}

// The callback is dropped, and hiding the button keeps it from being pressed to no effect.
void StoreStandIns::ArmAdButton(engine::GameObject& button, std::function<void()>) { button.SetActive(false); }
void StoreStandIns::HideAdButton(engine::GameObject& button) { button.SetActive(false); }

void StoreStandIns::OpenShopTab(int tabIndex) {
    engine::Log::Warning("The shop screen is not available (tab " + std::to_string(tabIndex) + ")");
}

void StoreStandIns::AskForFeedback(std::function<void()> finished) {
    // Called straight away, so a caller waiting for the end can go on. Calling an empty
    // std::function would throw, hence the test.
    if (finished) finished();
}

}  // namespace Kestrune
