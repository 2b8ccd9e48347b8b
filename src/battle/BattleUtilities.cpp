#include "battle/BattleUtilities.h"

#include <algorithm>

#include "wolves/DifficultyCurves.h"
#include "wolves/SupplyExchangeHandler.h"

namespace Kestrune {

int BattleUtilities::GemCostToWinBattleAtLevel(int playerLevel) {
    const auto& feeds = DifficultyCurves::FeedCostToFinishProgressQuestPerLevel;
    // A level past the table prices as its last row.
    int index = std::clamp(playerLevel, 0, static_cast<int>(feeds.size()) - 1);
    int meat = feeds[static_cast<std::size_t>(index)] * MEAT_PER_FEED;
    return std::clamp(SupplyExchangeHandler::GetGemCostForMeatAmount(meat), MIN_AUTO_WIN_GEMS,
                      MAX_AUTO_WIN_GEMS);
}

}  // namespace Kestrune
