/*
 * Works out what a wolf's body shows from its kind's looks, its level and the level rewards. The
 * constructor taking a wolf delegates to the one taking a level, which picks the template, adds
 * body and eyes, then gathers the earned parts and gives each its material.
 */
#include "wolves/bodies/CharacterModelData.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "wolves/bodies/WolfModelData.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/WolfBreed.h"

namespace Kestrune {

namespace {
// A wolf of level 5 is still a cub; at level 6 it gets the adult template.
constexpr int FIRST_ADULT_LEVEL = 6;
}

CharacterModelData::CharacterModelData(const WolfModelData& model,
                                       const std::map<int, LevelUpReward>& rewards,
                                       const CharacterEntity& wolf)
    : CharacterModelData(model, rewards, wolf.Level(), wolf.Personality()) {
    // Replaces the model's kind number, which the delegated constructor stored.
    charID = wolf.CharID();
}

CharacterModelData::CharacterModelData(const WolfModelData& model,
                                       const std::map<int, LevelUpReward>& rewards, int level,
                                       Kestrune::Personality personality)
    : wolfPrefab(level < FIRST_ADULT_LEVEL ? WolfPrefab::WolfCub : AdultPrefab(model.wolfBreed)),
      personality(personality),
      charID(model.kindId),
      level(level) {
    bodyParts.Set(BodyPartNames::Body, model.bodyMaterial);
    bodyParts.Set(BodyPartNames::Eyes, model.eyesMaterial);
    std::vector<BodyPartNames> earned;
    // Runs from 1 through the level itself, so a level 3 wolf gets the rewards of levels 1, 2 and
    // 3. Levels without a reward are passed over.
    for (int k = 1; k <= level; ++k) {
        auto it = rewards.find(k);
        if (it == rewards.end() || it->second.RewardType != LevelUpRewardType::Cosmetic) continue;
        // SubType is a part number: 8 gives Wings, while 12 is out of range and is only logged.
        if (auto part = ToBodyPartNames(it->second.SubType))
            earned.push_back(*part);
        else
            engine::Log::Warning("Wolf kind " + std::to_string(model.kindId) + ": the reward of level " +
                                 std::to_string(k) + " names no body part");
    }
    for (BodyPartNames part : earned) {
        auto material = model.extraParts.Find(part);
        if (!material) {
            // The rewards come from the same looks, so this only happens with a hand-made table.
            engine::Log::Warning("Wolf kind " + std::to_string(model.kindId) + " has no material for " +
                                 std::string(BodyPartName(part)));
            continue;
        }
        // A part earned twice keeps its first place and appears once.
        bodyParts.Set(part, *material);
    }
}

}  // namespace Kestrune
