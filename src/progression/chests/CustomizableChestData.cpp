/*
 * Builds a chest that gives everything it lists: each list goes into a lucky dip whose
 * one-argument constructor wins every prize, so only the quantities are left to chance. The level
 * argument is ignored.
 */
#include "progression/chests/CustomizableChestData.h"

#include "progression/chests/PrizeResource.h"

namespace Kestrune {

std::unique_ptr<PrizeContainer> CustomizableChestData::CreatePrizeContainer(int) {
    const PrizeResource* db = engine::Service<PrizeResource>::Find();
    // Without a prize database there is no container, so callers must handle null.
    if (db == nullptr) return nullptr;
    PrizeList resources =
        db->CreateResourcePrizes({meatMinMax, goldMinMax, gemMinMax, breedOrbMinMax, evolveOrbMinMax});
    PrizeList wolves;
    for (const int id : wolfIDSToAdd) {
        // An id for which the database returns no prize is skipped, and the chest holds the rest.
        if (auto prize = db->CreateWolfPrize(id, 1.0f)) wolves.push_back(std::move(prize));
    }
    PrizeList cards;
    for (const Abilities ability : abilityCards) {
        if (auto prize = db->CreateAbilityPrize(ability, abilityCardMinMax.x, abilityCardMinMax.y, 1.0f))
            cards.push_back(std::move(prize));
    }
    return std::make_unique<PrizeContainer>(chestModelKind, chestType,
                                            std::make_unique<LuckyDipLottery>(std::move(resources)),
                                            std::make_unique<LuckyDipLottery>(std::move(wolves)),
                                            std::make_unique<LuckyDipLottery>(std::move(cards)), nullptr);
}

}  // namespace Kestrune
