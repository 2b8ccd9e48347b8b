#pragma once

#include <vector>

#include "abilities/Abilities.h"
#include "engine/Math.h"
#include "progression/chests/IChestPrizeData.h"

namespace Kestrune {

// A fixed bundle that gives everything it lists, at every level.
class CustomizableChestData : public IChestPrizeData {
public:
    std::unique_ptr<PrizeContainer> CreatePrizeContainer(int playerLevel) override;

    std::vector<int> wolfIDSToAdd;
    std::vector<Abilities> abilityCards;
    glm::ivec2 abilityCardMinMax{0, 0};
    glm::ivec2 meatMinMax{0, 0};
    glm::ivec2 goldMinMax{0, 0};
    glm::ivec2 gemMinMax{0, 0};
    glm::ivec2 breedOrbMinMax{0, 0};
    glm::ivec2 evolveOrbMinMax{0, 0};
};

}  // namespace Kestrune
