#pragma once

#include <memory>

#include "engine/Event.h"
#include "progression/chests/ChestModelKind.h"
#include "progression/chests/ContainerOpenedArgs.h"
#include "progression/chests/GeneralLottery.h"
#include "progression/chests/LuckyDipLottery.h"
#include "wolves/roster/ChestType.h"

namespace Kestrune {

// One rolled chest: at most four draws, run once by Open in a fixed order (wolves, resources,
// ability cards, bonus). Unopened containers only show what a chest may hold.
class PrizeContainer {
public:
    PrizeContainer(ChestModelKind modelKind, ChestType type, std::unique_ptr<LuckyDipLottery> resourceDraw,
                   std::unique_ptr<LuckyDipLottery> wolfDraw, std::unique_ptr<LuckyDipLottery> abilityDraw,
                   std::unique_ptr<GeneralLottery> bonusLottery)
        : chestModelKind(modelKind),
          chestType(type),
          resourceDip(std::move(resourceDraw)),
          wolfDip(std::move(wolfDraw)),
          abilityDip(std::move(abilityDraw)),
          bonusLotteries(std::move(bonusLottery)) {}
    PrizeContainer(const PrizeContainer&) = delete;
    PrizeContainer& operator=(const PrizeContainer&) = delete;

    // Runs the draws, doubles a VIP player's orbs of the wolf and resource draws and raises
    // ContainerOpened with the won prizes.
    void Open();

    engine::Event<PrizeContainer, PrizeContainer&, const ContainerOpenedArgs&> ContainerOpened;

    PrizeList finalWonPrizes;
    ChestModelKind chestModelKind;
    ChestType chestType;
    std::unique_ptr<LuckyDipLottery> resourceDip;
    std::unique_ptr<LuckyDipLottery> wolfDip;
    std::unique_ptr<LuckyDipLottery> abilityDip;
    std::unique_ptr<GeneralLottery> bonusLotteries;
};

}  // namespace Kestrune
