#pragma once

#include <memory>
#include <vector>

namespace Kestrune {

class CharacterEntity;

// The strength by which battle quests order the player's wolves.
class WolfStrengthAssessor {
public:
    WolfStrengthAssessor() = delete;

    // 2.4 × Attack + 2 × Health + Speed.
    static float AssessStrength(const CharacterEntity& wolf);
    // Weakest first, equal strengths in their given order; logs the order.
    static std::vector<std::shared_ptr<CharacterEntity>> SortWolvesFromWeakestToStrongest(
        const std::vector<std::shared_ptr<CharacterEntity>>& wolves);
};

}  // namespace Kestrune
