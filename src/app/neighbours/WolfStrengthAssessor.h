#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "wolves/CharacterEntity.h"

namespace Kestrune {

// Stand-in for the battle subsystem's strength score, by which battle quests order the player's
// wolves: 2.4 x Attack + 2 x Health + Speed, weakest first, equal strengths in their given order.
class WolfStrengthAssessor {
public:
    static float AssessStrength(const CharacterEntity& wolf) {
        return 2.4f * static_cast<float>(wolf.attack()) + 2.0f * static_cast<float>(wolf.health()) +
               static_cast<float>(wolf.speed());
    }
    static std::vector<std::shared_ptr<CharacterEntity>> SortWolvesFromWeakestToStrongest(
        std::vector<std::shared_ptr<CharacterEntity>> wolves) {
        std::stable_sort(wolves.begin(), wolves.end(), [](const auto& a, const auto& b) {
            return AssessStrength(*a) < AssessStrength(*b);
        });
        return wolves;
    }
};

}  // namespace Kestrune
