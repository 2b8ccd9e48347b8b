#pragma once

#include <vector>

namespace Kestrune {

class IBattleCombatant;

// One side of a battle, as an ability sees it.
class IBattleTeam {
public:
    virtual ~IBattleTeam() = default;

    // The members still alive, in the side's list order.
    virtual std::vector<IBattleCombatant*> LivingMembers() const = 0;
};

}  // namespace Kestrune
