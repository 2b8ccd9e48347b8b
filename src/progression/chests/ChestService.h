#pragma once

#include "engine/Component.h"
#include "progression/chests/IChestService.h"

namespace Kestrune {

// The chests as the slots, the shop and the reward screen see them: the scene's prize database for the
// assets and its chest controller for the opening.
class ChestService : public engine::Component, public IChestService {
public:
    double HoursToOpen(ChestType type) override;
    int UnlockCost(ChestType type) override;
    std::string ModelTemplate(ChestType type) override;
    ChestType BattleChestToGive() override;
    void OpenChest(ChestType type) override;

    void OnDestroy() override { engine::Service<IChestService>::Unregister(this); }
};

}  // namespace Kestrune
