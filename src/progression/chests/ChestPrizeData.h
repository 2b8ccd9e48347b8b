#pragma once

#include <chrono>
#include <map>
#include <vector>

#include "engine/Math.h"
#include "progression/chests/BonusLotteryPrize.h"
#include "progression/chests/IChestPrizeData.h"
#include "wolves/bodies/CharModelDataKey.h"
#include "wolves/roster/Rarity.h"

namespace Kestrune {

// An ordinary chest: its draws depend on its rarity, its kind and the player's level.
class ChestPrizeData : public IChestPrizeData {
public:
    static constexpr int DEFAULT_HOURS_TO_OPEN = 4;
    // Lowest player level at which the level-gated draws include a rarity.
    static const std::map<Rarity, int>& playerLevelReqForRarity();
    static bool RarityUnlockedAt(Rarity rarity, int playerLevel);

    std::unique_ptr<PrizeContainer> CreatePrizeContainer(int playerLevel) override;

    // Four hours unless an opening time was set; the default is written back, as later reads expect.
    std::chrono::hours TimeToOpen();
    int hoursToOpen() const { return hoursToOpen_; }
    void setHoursToOpen(int hours) { hoursToOpen_ = hours; }

    CharModelDataKey GetWolfToSpawnInShop() const;
    // The breed cost of that level divided by the divisor, rounded up.
    static int GetMaxBreedOrbReward(int playerLevel, int divisor);

    Rarity rarityOfContents = Rarity::Common;
    int unlockCost = 0;
    int shopPrice = 0;
    int idOfWolfToShow = 0;
    glm::ivec2 meatMinMax{0, 0};
    glm::ivec2 goldMinMax{0, 0};
    glm::ivec2 gemMinMax{0, 0};
    glm::ivec2 breedOrbMinMax{0, 0};
    glm::ivec2 evolveOrbMinMax{0, 0};
    glm::ivec2 abilitiesMinMax{0, 0};
    int numAbilityCards = 0;
    int maxNumBonusPrizes = 0;
    std::vector<BonusLotteryPrize> bonusPrizes;

private:
    int hoursToOpen_ = 0;
};

}  // namespace Kestrune
