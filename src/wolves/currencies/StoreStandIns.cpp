#include "wolves/currencies/StoreStandIns.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/NamedParameter.h"
#include "ui/framework/DialogPanel.h"
#include "ui/framework/UIFramework.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"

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

namespace {
std::function<bool()>& VipSource() {
    static std::function<bool()> source;
    return source;
}
}  // namespace

bool StoreStandIns::IsVip() const {
    return VipSource() && VipSource()();
}

void StoreStandIns::SetVipSource(std::function<bool()> source) {
    VipSource() = std::move(source);
}

engine::Event<>& StoreStandIns::VipStarted() {
    static engine::Event<> started;
    return started;
}

void StoreStandIns::ShowPackToBuy(int gemCost) {
    // Until the store sells packs, the offer only tells how many gems are missing.
    const Supply& gems = SupplyContainer::GemSupply();
    const int missing = std::max(0, gemCost - gems.Amount());
    UIFramework* framework = engine::Service<UIFramework>::Find();
    DialogPanel* dialog =
        framework ? framework->SpawnDialog(framework->dialog3, PACK_OFFER_HEADER, PACK_OFFER_BODY, "GemIcon",
                                           "Close", "", std::nullopt,
                                           engine::i18n::NamedParameter{"QUANTITY", std::to_string(missing)})
                  : nullptr;
    if (!dialog) {
        engine::Log::Warning("The gem pack offer is not available (" + std::to_string(gemCost) + " gems)");
        return;
    }
    engine::Ref<DialogPanel> ref = dialog;
    dialog->AddCallbackToButton1([ref] {
        if (ref) ref->Hide();
    });
    dialog->Show();
}

bool StoreStandIns::ShowCurrencyWindow(CurrencyName) {
    return false;
}

void StoreStandIns::ShowNeedMoreCurrency(std::function<void()>, CurrencyName, int cost,
                                         const std::string& bodyTerm,
                                         std::function<void(const GemSpendEventArgs&)>) {
    engine::Log::Warning("The need-more-currency popup is not available (" + bodyTerm + ", " +
                         std::to_string(cost) + ")");
}

void StoreStandIns::OpenShopTab(int tabIndex) {
    engine::Log::Warning("The shop screen is not available (tab " + std::to_string(tabIndex) + ")");
}

}  // namespace Kestrune
