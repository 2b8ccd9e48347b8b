/*
 * Answers the habitat code's requests by passing them on. Gold and meat go straight to the static
 * SupplyContainer stores and so need no hub, while messages, dialogs, selection and experience go
 * through the OversightModel that Hub() finds. When no hub is found, the show and select calls do
 * nothing and the getters return null, or level 1 for the player.
 */
#include "app/OversightHabitatHub.h"

#include "app/OversightModel.h"
#include "core/util/CurrencyName.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "habitats/HabitatModel.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/levels/XPandLevelBank.h"

namespace Kestrune {

void OversightHabitatHub::OnCreate() {
    if (!Hub()) engine::Log::Error("OversightHabitatHub: no OversightModel on " + Owner().Name());
}

// A reference that is already set wins over the lookup. A found hub is kept, while a miss leaves
// the reference empty and is tried again at the next call.
OversightModel* OversightHabitatHub::Hub() {
    if (!oversightModel) oversightModel = Owner().GetComponent<OversightModel>();
    return oversightModel.Get();
}

// Null as well while the HabitatModel is still being constructed, because the hub stores the
// pointer only once the constructor has returned.
HabitatModel* OversightHabitatHub::Habitats() {
    OversightModel* hub = Hub();
    return hub ? hub->habitatModel.get() : nullptr;
}

int OversightHabitatHub::PlayerLevel() const {
    const OversightModel* hub = Hub();
    return hub && hub->PlayerXpBank ? hub->PlayerXpBank->PlayerLevel() : 1;
}

bool OversightHabitatHub::UseGold(int amount) {
    return SupplyContainer::GoldSupply().UseSupply(amount);
}

void OversightHabitatHub::AddGold(int amount, bool updateLabels) {
    SupplyContainer::GoldSupply().AddSupply(amount, updateLabels);
}

void OversightHabitatHub::ShowInfo(std::string_view infoTerm) {
    if (OversightModel* hub = Hub()) hub->ShowInfo(infoTerm);
}

void OversightHabitatHub::ShowInfo(std::string_view paramName, std::string_view paramValue,
                                   std::string_view infoTerm) {
    if (OversightModel* hub = Hub()) hub->ShowInfo(paramName, paramValue, infoTerm);
}

// Without a hub the action is dropped and not run, so a caller can't count on it being called.
void OversightHabitatHub::ShowNeedMoreGoldDialog(std::function<void()> action, int cost,
                                                 const std::string& bodyTerm) {
    if (OversightModel* hub = Hub())
        hub->ShowNeedMoreCurrencyDialog(std::move(action), CurrencyName::Gold, cost, bodyTerm);
}

void OversightHabitatHub::ShowGoldIAP() {
    if (OversightModel* hub = Hub()) hub->ShowGoldIAP();
}

void OversightHabitatHub::ShowGemIAP(int gemCost) {
    if (OversightModel* hub = Hub()) hub->ShowGemIAP(gemCost);
}

std::shared_ptr<CharacterEntity> OversightHabitatHub::SelectedWolf() const {
    const OversightModel* hub = Hub();
    return hub ? hub->SelectedWolf : nullptr;
}

void OversightHabitatHub::SetSelectedWolf(const CharEntityID& id) {
    if (OversightModel* hub = Hub()) hub->SetSelectedWolf(id);
}

bool OversightHabitatHub::UseMeat(int amount) {
    return SupplyContainer::MeatSupply().UseSupply(amount);
}

void OversightHabitatHub::ShowNeedMoreMeatDialog(std::function<void()> action, int cost,
                                                 const std::string& bodyTerm) {
    if (OversightModel* hub = Hub())
        hub->ShowNeedMoreCurrencyDialog(std::move(action), CurrencyName::Meat, cost, bodyTerm);
}

XPandLevelBank* OversightHabitatHub::WolfXpBank() {
    OversightModel* hub = Hub();
    return hub ? hub->XpAndLevelBank.get() : nullptr;
}

}  // namespace Kestrune
