/*
 * Answers requests for store, advert and shop features without opening anything. Offers and the
 * shop tab only log a warning, advert buttons are hidden, and a feedback request finishes at once.
 * Instance returns the installed object, else the default one.
 */
#include "wolves/StoreStandIns.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/i18n/Localization.h"

namespace Kestrune {

namespace {
StoreStandIns defaultStore;
StoreStandIns* installedStore = nullptr;
}  // namespace

StoreStandIns& StoreStandIns::Instance() {
    return installedStore ? *installedStore : defaultStore;
}
void StoreStandIns::Install(StoreStandIns* services) {
    // The pointer is not owned: the object must stay alive until another one or nullptr is
    // installed.
    installedStore = services;
}

std::pair<std::string, std::string> StoreStandIns::GetEnergyFullNotificationPair() {
    const auto& terms = engine::i18n::Localization::Shared();
    return {terms.Render("Notification_EnergyFullTitle"), terms.Render("Notification_EnergyFullText")};
}

void StoreStandIns::ShowPackToBuy(int gemCost) {
    engine::Log::Warning("The gem pack offer is not available (" + std::to_string(gemCost) + " gems)");
}

bool StoreStandIns::ShowCurrencyWindow(CurrencyName) {
    return false;
}

// Both callbacks are dropped uncalled, so a caller cannot rely on either to continue.
void StoreStandIns::ShowNeedMoreCurrency(std::function<void()>, CurrencyName, int cost,
                                         const std::string& bodyTerm,
                                         std::function<void(const GemSpendEventArgs&)>) {
    engine::Log::Warning("The need-more-currency popup is not available (" + bodyTerm + ", " +
                         std::to_string(cost) + ")");
}

void StoreStandIns::ArmAdButton(engine::GameObject& button, std::function<void()>) {
    button.SetActive(false);
}
void StoreStandIns::HideAdButton(engine::GameObject& button) {
    button.SetActive(false);
}

void StoreStandIns::OpenShopTab(int tabIndex) {
    engine::Log::Warning("The shop screen is not available (tab " + std::to_string(tabIndex) + ")");
}

void StoreStandIns::AskForFeedback(std::function<void()> finished) {
    // Runs before this method returns, so the caller's flow goes on. An empty function is skipped
    // because calling it would throw.
    if (finished) finished();
}

}  // namespace Kestrune
