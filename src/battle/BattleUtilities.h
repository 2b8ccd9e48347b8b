#pragma once

#include <vector>

namespace Kestrune {

class BattleEntityController;

class BattleUtilities {
public:
    BattleUtilities() = delete;

    // The n combatants with the most health lost, most first; equal losses keep list order. With n
    // not below the count, the list itself.
    static std::vector<BattleEntityController*> GetEntityWithMostHealthLost(
        const std::vector<BattleEntityController*>& combatants, int n);
};

}  // namespace Kestrune
