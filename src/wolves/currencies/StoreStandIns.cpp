#include "wolves/currencies/StoreStandIns.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/NamedParameter.h"

namespace Kestrune {

namespace {
StoreStandIns defaultStore;
StoreStandIns* installedStore = nullptr;
}  // namespace

StoreStandIns& StoreStandIns::Instance() {
    return installedStore ? *installedStore : defaultStore;
}
void StoreStandIns::Install(StoreStandIns* services) {
    installedStore = services;
}

engine::Event<>& StoreStandIns::VipStarted() {
    static engine::Event<> started;
    return started;
}

std::pair<std::string, std::string> StoreStandIns::GetEnergyFullNotificationPair() {
    const auto& terms = engine::i18n::Localization::Shared();
    return {terms.Render("Notification_EnergyFullTitle"), terms.Render("Notification_EnergyFullText")};
}

void StoreStandIns::ArmAdButton(engine::GameObject& button, std::function<void()>) {
    button.SetActive(false);
}
void StoreStandIns::HideAdButton(engine::GameObject& button) {
    button.SetActive(false);
}

void StoreStandIns::AskForFeedback(std::function<void()> finished) {
    if (finished) finished();
}

}  // namespace Kestrune
