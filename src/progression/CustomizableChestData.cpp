/*
 * Turns the configured ranges, wolf ids and ability cards of a chest into a PrizeContainer with
 * one lottery for each of the three groups. The prizes come from PrizeResource, and those it can't
 * make are left out.
 */
#include "progression/CustomizableChestData.h"

#include "progression/PrizeResource.h"

namespace Kestrune {

// The argument is ignored, so it has no effect on the contents. Null comes back when there is no
// PrizeResource.
std::unique_ptr<PrizeContainer> CustomizableChestData::CreatePrizeContainer(int) {
    const PrizeResource* db = PrizeResource::Instance();
    if (db == nullptr) return nullptr;
    PrizeList resources;
    const std::array<std::pair<ResourceType, glm::ivec2>, 5> ranges{{
        {ResourceType::MEAT, meatMinMax},
        {ResourceType::GOLD, goldMinMax},
        {ResourceType::GEMS, gemMinMax},
        {ResourceType::BREEDING_ORB, breedOrbMinMax},
        {ResourceType::EVOLVE_ORB, evolveOrbMinMax},
    }};
    for (const auto& [type, range] : ranges) {
        // The maximum alone decides: (0, 0) leaves the resource out, (0, 5) keeps it.
        if (range.y <= 0) continue;
        if (auto prize = db->CreateResourcePrize(type, range.x, range.y, 1.0f))
            resources.push_back(std::move(prize));
    }
    PrizeList wolves;
    for (const int id : wolfIDSToAdd) {
        if (auto prize = db->CreateWolfPrize(id, 1.0f)) wolves.push_back(std::move(prize));
    }
    PrizeList cards;
    for (const Abilities ability : abilityCards) {
        if (auto prize = db->CreateAbilityPrize(ability, abilityCardMinMax.x, abilityCardMinMax.y, 1.0f))
            cards.push_back(std::move(prize));
    }
    // The one-argument lottery wins all its prizes, so nothing listed is left to a draw.
    return std::make_unique<PrizeContainer>(chestModelKind, chestType,
                                            std::make_unique<LuckyDipLottery>(std::move(resources)),
                                            std::make_unique<LuckyDipLottery>(std::move(wolves)),
                                            std::make_unique<LuckyDipLottery>(std::move(cards)), nullptr);
}

}  // namespace Kestrune
