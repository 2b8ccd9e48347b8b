#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "progression/quests/IQuestHub.h"

namespace Kestrune {

class OversightModel;

// The quest side of the main-scene hub: sits on the hub's object beside the quest controllers and
// answers them through the hub.
class OversightQuestHub : public engine::Component, public IQuestHub {
public:
    // The hub; taken from this object when left unset.
    engine::Ref<OversightModel> oversightModel;

    void OnDestroy() override;

    PlayerXpBank* GetPlayerXpBank() override;
    XPandLevelBank* GetXpAndLevelBank() override;
    void GrantLevelUpRewards(int newPlayerLevel) override;
    void GiveReward(int gold, int gems, int playerXp) override;
    void ShowGemIAP(int gemCost) override;
    void ShowInfo(std::string_view term) override;
    engine::GameObject* CurrentWolf() override;

private:
    OversightModel* Hub();
};

}  // namespace Kestrune
