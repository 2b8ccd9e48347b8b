/*
 * Draws different prizes from a list by giving every remaining prize an equal share of 100 percent
 * and sharing out anew after each pick. The odds are written into the Prize objects themselves,
 * which the list, the working copy and the won list all share.
 */
#include "progression/chests/LuckyDipLottery.h"

#include <algorithm>

#include "engine/Random.h"

namespace Kestrune {

// The list is copied, not moved, into the other constructor: arguments are evaluated in no fixed
// order, so a move could empty it before size() is read.
LuckyDipLottery::LuckyDipLottery(PrizeList prizes)
    : LuckyDipLottery(prizes, static_cast<int>(prizes.size())) {}

LuckyDipLottery::LuckyDipLottery(PrizeList prizes, int numWinnablePrizes, int numGuaranteedPrizes)
    : prizes_(std::move(prizes)),
      numWinnablePrizes_(numWinnablePrizes),
      numGuaranteedPrizes_(std::max(0, std::min(numGuaranteedPrizes, numWinnablePrizes))) {
    CalculateOdds(prizes_);
    const int count = static_cast<int>(prizes_.size());
    const bool showOdds = numWinnablePrizes != count && numWinnablePrizes == 1;
    for (const auto& prize : prizes_) prize->canShowOdds = showOdds;
}

void LuckyDipLottery::CalculateOdds(const PrizeList& prizes) {
    if (prizes.empty()) return;
    const float share = 100.0f / static_cast<float>(prizes.size());
    for (const auto& prize : prizes) prize->Odds = share;
}

PrizeList LuckyDipLottery::RunLottery() {
    PrizeList won;
    if (prizes_.empty()) return won;
    // Copies only the pointers, so winners can leave this list while prizes_ stays complete.
    PrizeList remaining = prizes_;
    const auto guaranteed = std::min(static_cast<std::size_t>(numGuaranteedPrizes_), remaining.size());
    if (guaranteed > 0) {
        for (std::size_t i = 0; i < guaranteed; ++i) {
            remaining[i]->GenerateQuantityValue();
            won.push_back(remaining[i]);
        }
        remaining.erase(remaining.begin(), remaining.begin() + static_cast<std::ptrdiff_t>(guaranteed));
        if (remaining.empty()) return won;
        CalculateOdds(remaining);
    }
    // Guaranteed prizes count towards the total: with 3 winnable and 1 guaranteed, two picks
    // follow.
    while (static_cast<int>(won.size()) < numWinnablePrizes_) {
        const float r = engine::Random::Shared().Range(0.0f, 100.0f);
        // A float sum of the shares can fall just short of a draw of 100: the last prize wins then.
        std::size_t winner = remaining.size() - 1;
        // Walks the running sum of shares. With four prizes at 25 each, a draw of 60 passes 25 and
        // 50 and stops at 75, so the third wins.
        float threshold = remaining.front()->Odds;
        for (std::size_t i = 0; i < remaining.size(); ++i) {
            if (threshold >= r) {
                winner = i;
                break;
            }
            if (i + 1 < remaining.size()) threshold += remaining[i + 1]->Odds;
        }
        const auto prize = remaining[winner];
        prize->GenerateQuantityValue();
        won.push_back(prize);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(winner));
        if (remaining.empty()) break;
        CalculateOdds(remaining);
    }
    return won;
}

}  // namespace Kestrune
