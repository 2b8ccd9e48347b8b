#include "battle/BattleUtilities.h"

#include <limits>

#include "battle/BattleEntityController.h"

namespace Kestrune {

std::vector<BattleEntityController*> BattleUtilities::GetEntityWithMostHealthLost(
    const std::vector<BattleEntityController*>& combatants, int n) {
    if (n >= static_cast<int>(combatants.size())) return combatants;
    if (n <= 0) return {};
    struct Slot {
        BattleEntityController* combatant = nullptr;
        int loss = std::numeric_limits<int>::min();
    };
    std::vector<Slot> slots(static_cast<std::size_t>(n));
    for (BattleEntityController* combatant : combatants) {
        const int loss = combatant->TotalHealth() - combatant->CurrentHealth();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].loss >= loss) continue;
            slots.insert(slots.begin() + static_cast<std::ptrdiff_t>(i), Slot{combatant, loss});
            slots.pop_back();
            break;
        }
    }
    std::vector<BattleEntityController*> result;
    for (const Slot& slot : slots)
        if (slot.combatant) result.push_back(slot.combatant);
    return result;
}

}  // namespace Kestrune
