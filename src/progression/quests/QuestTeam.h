#pragma once

#include <memory>
#include <vector>

namespace Kestrune {

class CharacterEntity;

// One wolf of a quest team: only a level, so raising it touches no owned wolf.
struct QuestWolf {
    int Level = 1;
};

// A scratch copy of a battle quest's team, used to size the enemies by simulated feeding.
class QuestTeam {
public:
    static constexpr int TEAM_IS_MAX_LEVEL = -1;

    explicit QuestTeam(const std::vector<std::shared_ptr<CharacterEntity>>& team);
    explicit QuestTeam(std::vector<int> levels);

    int TotalLevels() const;
    // The feeds of one more level for the weakest wolf, which gains it; -1 when that wolf is at 30.
    int IncreaseLevelOfWeakestWolf();
    // The lowest level, the first of equal ones; none for an empty team.
    QuestWolf* PickLowestLevelWolf();

    std::vector<QuestWolf> wolves;
};

}  // namespace Kestrune
