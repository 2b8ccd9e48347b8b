/*
 * Pairs a list of abilities with a list of levels by index: slot i of one belongs to slot i of the
 * other. The constructor either takes saved levels as they are or replays the ability rewards
 * through LevelUpAbilitySet. The setters replace each list separately, so the lookups check bounds
 * and answer 0 or none for a slot that is not there.
 */
#include "abilities/AbilitySet.h"

#include <algorithm>
#include <string>

#include "abilities/LevelUpRewardsGenerator.h"
#include "engine/Log.h"

namespace Kestrune {

AbilitySet::AbilitySet(const std::vector<Abilities>& abilityKeys, std::optional<std::vector<int>> levels,
                       int characterLevel) {
    abilities_.reserve(abilityKeys.size() + 1);
    abilities_.push_back(Abilities::ClawAttack);
    abilities_.insert(abilities_.end(), abilityKeys.begin(), abilityKeys.end());

    // An empty vector counts as all zero too, so it also leads to the defaults.
    if (!LevelsNullOrZero(levels)) {
        abilityLevels_ = std::move(*levels);
        return;
    }
    abilityLevels_ = DefaultLevels();
    if (characterLevel < 2) return;
    for (const LevelUpReward& reward : LevelUpRewardsGenerator::GetAbilityLevelUpRewards()) {
        // The list ascends by level, so the first reward above the wolf's level ends the replay.
        // At level 10 the rewards of 1, 3, 5, 8 and 10 apply and the levels become 2, 1, 1, 1.
        if (reward.Level > characterLevel) break;
        LevelUpAbilitySet(reward);
    }
}

bool AbilitySet::LevelsNullOrZero(const std::optional<std::vector<int>>& levels) {
    return !levels || std::all_of(levels->begin(), levels->end(), [](int level) { return level == 0; });
}

void AbilitySet::LevelUpAbilitySet(const LevelUpReward& reward) {
    if (reward.RewardType != LevelUpRewardType::AbilityIncrease) return;
    if (reward.SubType < 0 || reward.SubType >= static_cast<int>(abilityLevels_.size())) {
        engine::Log::Error("No ability slot " + std::to_string(reward.SubType) + " to level up");
        return;
    }
    abilityLevels_[static_cast<std::size_t>(reward.SubType)] = reward.Value;
}

int AbilitySet::GetAbilityLevel(Abilities ability) const {
    for (std::size_t i = 0; i < abilities_.size(); ++i) {
        if (abilities_[i] == ability) return i < abilityLevels_.size() ? abilityLevels_[i] : 0;
    }
    return 0;
}

std::optional<Abilities> AbilitySet::AbilityInSlot(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(abilities_.size())) return std::nullopt;
    return abilities_[static_cast<std::size_t>(slot)];
}

int AbilitySet::LevelOfSlot(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(abilityLevels_.size())) return 0;
    return abilityLevels_[static_cast<std::size_t>(slot)];
}

}  // namespace Kestrune
