/*
 * Holds one wolf's state and applies what a new level brings. The level is not stored but counted
 * from the experience on each request, and the evolution decides the highest level allowed.
 * LevelUpCharacter leaves the experience alone: it grows the attributes, applies the reward of the
 * level it is given, raises the matching events and ends with ProcessLevelUp.
 */
#include "wolves/roster/CharacterEntity.h"

#include <algorithm>

#include "abilities/LevelUpRewardsGenerator.h"
#include "core/util/FixedPlayerNames.h"
#include "engine/Log.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

CharacterEntity::CharacterEntity(std::shared_ptr<CharEntityID> id, CharacterData& kind,
                                 Kestrune::Personality personality, int evolution, std::string name, int xp,
                                 int likes, Kestrune::Attributes attributes, Kestrune::AbilitySet abilitySet)
    : id_(std::move(id)),
      personality_(personality),
      name_(std::move(name)),
      xp_(xp),
      likes_(likes),
      characterData_(&kind),
      abilitySet_(std::move(abilitySet)),
      attributes_(attributes) {
    // Goes through the setter for its range check: a bad value is logged and evolution_ keeps what
    // it had, so construction still succeeds.
    SetEvolution(evolution);
    if (name_.empty()) name_ = FixedPlayerNames::GetRandomSingleName();
}

// Builds a wolf at the top of the curve, since its experience is the last entry. It takes no id
// and, unlike the other constructor, draws no random name.
CharacterEntity::CharacterEntity(CharacterData& kind, Kestrune::Personality personality,
                                 Kestrune::Attributes attributes, Kestrune::AbilitySet abilitySet)
    : personality_(personality),
      xp_(DifficultyCurves::WolfXPandLevelCurve.back()),
      characterData_(&kind),
      abilitySet_(std::move(abilitySet)),
      attributes_(attributes) {}

void CharacterEntity::SetEvolution(int evolution) {
    if (evolution < 0 || evolution > MAX_EVOLUTION_LEVEL) {
        engine::Log::Error("Evolution " + std::to_string(evolution) + " is outside 0 to 3, keeping " +
                           std::to_string(evolution_));
        return;
    }
    evolution_ = evolution;
}

int CharacterEntity::LevelForXp(int xp) {
    const auto& curve = DifficultyCurves::WolfXPandLevelCurve;
    // Gives the same level as XPandLevelBank::CalculateWolfLevel on an ascending curve: with {0,
    // 100, 250}, 120 experience counts two entries and is level 2.
    return static_cast<int>(
        std::count_if(curve.begin(), curve.end(), [xp](int first) { return first <= xp; }));
}

int CharacterEntity::Level() const {
    return LevelForXp(xp_);
}

int CharacterEntity::GetCharacterMaxLevel() const {
    return DifficultyCurves::At(DifficultyCurves::WolfLevelLimitPerEvolution, evolution_);
}

void CharacterEntity::LevelUpCharacter(int newLevel) {
    // One call is one growth step and one reward lookup, however many levels were gained. A level
    // without a reward still grows the attributes.
    attributes_.LevelUpAttributes();

    bool rewardGained = false;
    bool transformationWillOccur = false;
    const auto rewards = LevelUpRewardsGenerator::CreateLevelUpRewards(CharID());
    if (auto it = rewards.find(newLevel); it != rewards.end()) {
        const LevelUpReward& reward = it->second;
        rewardGained = true;
        switch (reward.RewardType) {
            case LevelUpRewardType::Cosmetic:
                OnCharacterCosmeticChange.Raise();
                break;
            case LevelUpRewardType::Adult:
                OnCharacterChangeToAdult.Raise();
                transformationWillOccur = true;
                break;
            case LevelUpRewardType::AbilityIncrease: {
                // The set must grow before the slot's level is read. A result of 1 means the
                // ability is new, which also raises OnAbilityGained and counts as a
                // transformation; a step from 1 to 2 raises AbilityUpgraded alone.
                abilitySet_.LevelUpAbilitySet(reward);
                int slotLevel = abilitySet_.LevelOfSlot(reward.SubType);
                AbilityUpgraded.Raise(reward.SubType, slotLevel);
                auto ability = abilitySet_.AbilityInSlot(reward.SubType);
                if (slotLevel == 1 && ability) {
                    OnAbilityGained.Raise(*ability);
                    transformationWillOccur = true;
                }
                break;
            }
        }
    }
    // Raised after the reward's own events, so listeners find the attributes and abilities already
    // updated.
    if (IsMaxLevel()) OnMaxLevelReached.Raise();
    ProcessLevelUp(rewardGained, transformationWillOccur);
}

}  // namespace Kestrune
