#pragma once

#include <vector>

namespace Kestrune {

class BattleEntityController;

// Prices and choices of the battle.
class BattleUtilities {
public:
    BattleUtilities() = delete;

    static constexpr int MIN_AUTO_WIN_GEMS = 1;
    static constexpr int MAX_AUTO_WIN_GEMS = 500;
    static constexpr int MEAT_PER_FEED = 50;

    // The gems a quest battle's bought win costs: the meat of the feeds that finish a progress quest
    // at that level, priced in gems, within 1 to 500.
    static int GemCostToWinBattleAtLevel(int playerLevel);

    // The n combatants with the most health lost, most first; equal losses keep list order. With n
    // not below the count, the list itself.
    static std::vector<BattleEntityController*> GetEntityWithMostHealthLost(
        const std::vector<BattleEntityController*>& combatants, int n);
};

}  // namespace Kestrune
