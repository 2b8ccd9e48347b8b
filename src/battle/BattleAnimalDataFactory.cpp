/*
 * Generates one opponent from an animal kind and the player's level. A fixed table says which
 * kinds can be met and within which levels; the player level plus 3 is held to that range for both
 * attributes and abilities, so the two agree. Most kinds become a BattleAnimalData, while the two
 * wolf kinds become a CharacterEntity wrapped in BattleWolfData.
 */
#include "battle/BattleAnimalDataFactory.h"

#include <algorithm>
#include <string>

#include "abilities/AbilityResource.h"
#include "battle/BattleAnimalData.h"
#include "battle/BattleWolfData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {

// A kind without a row cannot be generated. Each row needs its minimum no higher than its maximum,
// as std::clamp requires. The map is built on the first call and lives on, so references to it
// stay valid.
const std::map<AnimalType, LevelBounds>& BattleAnimalDataFactory::LevelBoundsByAnimalType() {
    // clang-format off
    static const std::map<AnimalType, LevelBounds> bounds = {
        {AnimalType::Bull,           {5,  32}},
        {AnimalType::GrisslyBear,    {6,  32}},
        {AnimalType::DoomshroudWolf, {7,  32}},
        {AnimalType::Rhino,          {8,  32}},
        {AnimalType::Jaguar,         {9,  32}},
        {AnimalType::PolarBear,      {12, 32}},
        {AnimalType::Crocodile,      {16, 32}},
        {AnimalType::Elephant,       {20, 32}},
        {AnimalType::ArcticWolf,     {24, 32}},
        {AnimalType::Tiger,          {28, 32}},
    };
    // clang-format on
    return bounds;
}

std::optional<int> BattleAnimalDataFactory::OpponentLevel(AnimalType animal, int playerLevel) {
    const auto& table = LevelBoundsByAnimalType();
    auto found = table.find(animal);
    if (found == table.end()) return std::nullopt;
    // For the Jaguar, bounds 9 to 32, player level 3 gives 6, raised to 9; level 10 gives 13;
    // level 31 gives 34, lowered to 32.
    return std::clamp(playerLevel + 3, found->second.min, found->second.max);
}

std::shared_ptr<IBattleEntityData> BattleAnimalDataFactory::GenerateBattleAnimalData(AnimalType animal,
                                                                                     int playerLevel) {
    const auto& table = LevelBoundsByAnimalType();
    auto found = table.find(animal);
    if (found == table.end()) {
        engine::Log::Error("No opponent levels for animal " + std::to_string(static_cast<int>(animal)));
        return nullptr;
    }
    const LevelBounds bounds = found->second;
    // Dereferencing without a check relies on the lookup above: OpponentLevel searches the same
    // table, so it has a value here.
    const int level = *OpponentLevel(animal, playerLevel);
    AbilitySet abilitySet = GenerateAbilitySetFromPlayerLevel(animal, playerLevel + 3, bounds);
    Attributes attributes(level);
    if (animal == AnimalType::DoomshroudWolf || animal == AnimalType::ArcticWolf)
        return BattleWolfData::For(CreateBattleWolf(animal, std::move(abilitySet), attributes));
    return std::make_shared<BattleAnimalData>(animal, attributes, std::move(abilitySet));
}

AbilitySet BattleAnimalDataFactory::GenerateAbilitySetFromPlayerLevel(AnimalType animal, int level,
                                                                      LevelBounds bounds) {
    // The clamp is done here, so a caller may pass a raw level; for the same bounds it ends at the
    // value OpponentLevel gives.
    return BattleAnimalData::SetAbilities(animal, std::clamp(level, bounds.min, bounds.max));
}

std::shared_ptr<CharacterEntity> BattleAnimalDataFactory::CreateBattleWolf(AnimalType animal,
                                                                           AbilitySet abilitySet,
                                                                           Attributes attributes) {
    // The draw is 0 to 3; a number that maps to no personality becomes Alpha.
    const auto personality = ToPersonality(engine::Random::Shared().Range(0, 4)).value_or(Personality::Alpha);
    // Meant for the two wolf kinds only, which GenerateBattleAnimalData checks before calling;
    // another animal would keep id 0 for the lookup below.
    int kind = 0;
    if (animal == AnimalType::DoomshroudWolf) kind = CharacterDataContainer::DOOMSHROUD_WOLF_ID;
    if (animal == AnimalType::ArcticWolf) kind = CharacterDataContainer::ARCTIC_AREA_WOLF_ID;
    return std::make_shared<CharacterEntity>(CharacterDataContainer::GetCharacterData(kind), personality,
                                             attributes, std::move(abilitySet));
}

}  // namespace Kestrune
