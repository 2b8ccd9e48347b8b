/*
 * Holds a list of bare levels that can be summed, or raised one at a time from the weakest up,
 * each raise returning its price in feeds.
 */
#include "progression/quests/QuestTeam.h"

#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

QuestTeam::QuestTeam(const std::vector<std::shared_ptr<CharacterEntity>>& team) {
    for (const auto& wolf : team)
        if (wolf) wolves.push_back(QuestWolf{wolf->Level()});
}

QuestTeam::QuestTeam(std::vector<int> levels) {
    for (int level : levels) wolves.push_back(QuestWolf{level});
}

int QuestTeam::TotalLevels() const {
    int total = 0;
    for (const QuestWolf& wolf : wolves) total += wolf.Level;
    return total;
}

QuestWolf* QuestTeam::PickLowestLevelWolf() {
    QuestWolf* lowest = nullptr;
    for (QuestWolf& wolf : wolves)
        if (!lowest || wolf.Level < lowest->Level) lowest = &wolf;
    return lowest;
}

int QuestTeam::IncreaseLevelOfWeakestWolf() {
    QuestWolf* weakest = PickLowestLevelWolf();
    // An empty team gives the same answer as one whose weakest wolf is at the cap.
    if (!weakest || weakest->Level >= 30) return TEAM_IS_MAX_LEVEL;
    // The cost is read before the raise: with levels 3, 5, 3 the first 3 becomes 4 and the feeds
    // from 3 to 4 are returned; the next call takes the other 3.
    const int cost = DifficultyCurves::GetNumFeedsToLevelFromXtoY(weakest->Level, weakest->Level + 1);
    ++weakest->Level;
    return cost;
}

}  // namespace Kestrune
