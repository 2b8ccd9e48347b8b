#pragma once

#include <string>

#include "engine/Component.h"
#include "progression/IChestService.h"

namespace Kestrune {

// Stand-in for the chest code (the chest assets and the chest opening) behind `IChestService`: every
// kind waits 4 hours and costs 40 gems to skip, a battle chest is a BATTLE_NORMAL one, and opening only
// says in the log which chest it would open. Replaced when the chest opening lands.
class ChestOpeningStandIn : public engine::Component, public IChestService {
public:
    double HoursToOpen(ChestType) override { return 4; }
    int UnlockCost(ChestType) override { return 40; }
    std::string ModelTemplate(ChestType) override { return {}; }
    ChestType BattleChestToGive() override { return ChestType::BATTLE_NORMAL; }
    void OpenChest(ChestType type) override;

    void OnCreate() override { IChestService::Install(this); }
    void OnDestroy() override {
        if (IChestService::Instance() == this) IChestService::Install(nullptr);
    }
};

}  // namespace Kestrune
