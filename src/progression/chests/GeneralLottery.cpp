/*
 * Runs one separate percent trial per listed prize and collects the winners.
 */
#include "progression/chests/GeneralLottery.h"

#include "engine/Random.h"

namespace Kestrune {

PrizeList GeneralLottery::RunLottery() {
    PrizeList won;
    for (const auto& prize : prizes_) {
        const float r = engine::Random::Shared().Range(0.0f, 100.0f);
        // Odds of 25 win on a draw of 24.9 but not on 25.
        if (r >= prize->Odds) continue;
        prize->GenerateQuantityValue();
        won.push_back(prize);
        if (static_cast<int>(won.size()) >= numWinnablePrizes_) break;
    }
    return won;
}

}  // namespace Kestrune
