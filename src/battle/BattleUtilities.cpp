/*
 * Prices a bought win from the player's level and picks the combatants that have lost the most
 * health, without keeping any state.
 */
#include "battle/BattleUtilities.h"

#include <algorithm>
#include <limits>

#include "battle/BattleEntityController.h"
#include "wolves/currencies/SupplyExchangeHandler.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

int BattleUtilities::GemCostToWinBattleAtLevel(int playerLevel) {
    const auto& feeds = DifficultyCurves::FeedCostToFinishProgressQuestPerLevel;
    // A level past the table prices as its last row.
    int index = std::clamp(playerLevel, 0, static_cast<int>(feeds.size()) - 1);
    // The level is used directly as the row, and a negative one reads row 0. A row of 4 feeds, for
    // example, gives 4 * 50 = 200 meat to be priced.
    int meat = feeds[static_cast<std::size_t>(index)] * MEAT_PER_FEED;
    return std::clamp(SupplyExchangeHandler::GetGemCostForMeatAmount(meat), MIN_AUTO_WIN_GEMS,
                      MAX_AUTO_WIN_GEMS);
}

std::vector<BattleEntityController*> BattleUtilities::GetEntityWithMostHealthLost(
    const std::vector<BattleEntityController*>& combatants, int n) {
    // When everyone qualifies, the list comes back in its own order, not sorted by loss.
    if (n >= static_cast<int>(combatants.size())) return combatants;
    if (n <= 0) return {};
    struct Slot {
        BattleEntityController* combatant = nullptr;
        // The lowest int lets any real combatant displace an empty slot, even one with no health
        // lost.
        int loss = std::numeric_limits<int>::min();
    };
    std::vector<Slot> slots(static_cast<std::size_t>(n));
    for (BattleEntityController* combatant : combatants) {
        const int loss = combatant->TotalHealth() - combatant->CurrentHealth();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // Skipping on equality puts a later combatant with the same loss behind the earlier
            // one.
            if (slots[i].loss >= loss) continue;
            // The slots stay sorted and n long: with n = 2, losses of 10, 30 and 20 leave 10, then
            // 30 and 10, then 30 and 20. The break keeps a combatant from taking a second slot.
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
