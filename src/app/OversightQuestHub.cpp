/*
 * Answers the quest side's calls by passing them to an OversightModel found on the same object.
 * Each call goes through Hub(), which looks the model up on first need and keeps the reference.
 * Without a model, getters return null and actions do nothing, so callers must check what they
 * get.
 */
#include "app/OversightQuestHub.h"

#include "app/OversightModel.h"
#include "engine/GameObject.h"
#include "engine/Service.h"

namespace Kestrune {

void OversightQuestHub::OnDestroy() {
    engine::Service<IQuestHub>::Unregister(this);
}

OversightModel* OversightQuestHub::Hub() {
    if (!oversightModel) oversightModel = Owner().GetComponent<OversightModel>();
    return oversightModel.Get();
}

PlayerXpBank* OversightQuestHub::GetPlayerXpBank() {
    OversightModel* hub = Hub();
    return hub ? hub->GetPlayerXpBank() : nullptr;
}

XPandLevelBank* OversightQuestHub::GetXpAndLevelBank() {
    OversightModel* hub = Hub();
    return hub ? hub->GetXpAndLevelBank() : nullptr;
}

void OversightQuestHub::GrantLevelUpRewards(int newPlayerLevel) {
    if (OversightModel* hub = Hub()) hub->GrantLevelUpRewards(newPlayerLevel);
}

void OversightQuestHub::GiveReward(int gold, int gems, int playerXp) {
    if (OversightModel* hub = Hub()) hub->GiveReward(gold, gems, playerXp);
}

void OversightQuestHub::ShowGemIAP(int gemCost) {
    if (OversightModel* hub = Hub()) hub->ShowGemIAP(gemCost);
}

void OversightQuestHub::ShowInfo(std::string_view term) {
    if (OversightModel* hub = Hub()) hub->ShowInfo(term);
}

// Null has two causes here: no hub, or a hub whose wolf reference is unset.
engine::GameObject* OversightQuestHub::CurrentWolf() {
    OversightModel* hub = Hub();
    return hub ? hub->CurrentWolfTransform.Get() : nullptr;
}

}  // namespace Kestrune
