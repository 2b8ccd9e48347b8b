#pragma once

#include <optional>
#include <vector>

#include "abilities/Abilities.h"
#include "abilities/LevelUpReward.h"

namespace Kestrune {

// A combatant's four abilities, the claw first, each with a level from 0 (not learned) to 3.
class AbilitySet {
public:
    static constexpr int MAX_ABILITY_LEVEL = 3;
    static constexpr int ABILITIES_PER_CHARACTER = 4;

    // `abilityKeys` comes without the claw. Saved levels are kept unless absent or all zero; then the
    // set starts from DefaultLevels and takes every ability reward up to the wolf's level.
    AbilitySet(const std::vector<Abilities>& abilityKeys, std::optional<std::vector<int>> levels,
               int characterLevel);

    static std::vector<int> DefaultLevels() { return {1, 0, 0, 0}; }
    static bool LevelsNullOrZero(const std::optional<std::vector<int>>& levels);

    const std::vector<Abilities>& abilities() const { return abilities_; }
    void SetAbilities(std::vector<Abilities> abilities) { abilities_ = std::move(abilities); }
    const std::vector<int>& abilityLevels() const { return abilityLevels_; }
    void SetAbilityLevels(std::vector<int> levels) { abilityLevels_ = std::move(levels); }

    // An ability-increase reward sets its slot to its value; other rewards change nothing.
    void LevelUpAbilitySet(const LevelUpReward& reward);
    // The level of the first slot holding that ability; 0 when the set lacks it.
    int GetAbilityLevel(Abilities ability) const;
    // The ability in that slot; none past the set.
    std::optional<Abilities> AbilityInSlot(int slot) const;
    int LevelOfSlot(int slot) const;

private:
    std::vector<Abilities> abilities_;
    std::vector<int> abilityLevels_;
};

}  // namespace Kestrune
