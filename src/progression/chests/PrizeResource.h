#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/Abilities.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "progression/chests/ChestModelKind.h"
#include "progression/chests/Prize.h"
#include "progression/chests/ResourceType.h"
#include "wolves/roster/ChestType.h"
#include "wolves/roster/Rarity.h"

namespace Kestrune {

class IChestPrizeData;

// The prize database: the chest asset of every kind, the chest models, one shared item per
// resource, wolf kind and ability, and the choice of the next battle and daily chest.
class PrizeResource : public engine::Component {
public:
    static constexpr int UNCOMMON_BATTLE_CHEST_CHANCE = 25;
    static constexpr int UNCOMMON_DAILY_CHEST_CHANCE = 25;
    static constexpr int SPECIAL_BATTLE_CHEST_FREQUENCY = 4;
    static constexpr int SPECIAL_DAILY_CHEST_FREQUENCY = 4;
    static constexpr std::string_view NUM_BATTLE_CHESTS_SINCE_SPECIAL = "NumBattleChestsSinceSpecial";
    static constexpr std::string_view NUM_DAILY_CHESTS_SINCE_SPECIAL = "NumDailyChestsSinceSpecial";
    static constexpr std::array<Abilities, 4> PERSONALITY_CARDS{Abilities::LeaderHowl, Abilities::Shield,
                                                                Abilities::Heal, Abilities::Poison};

    // The seven chest model templates (prefab names), in ChestModelKind order; left empty, the
    // templates are named after the kinds.
    std::vector<std::string> chestModels;
    // The chest asset of each kind; left empty at creation, the loaded chest assets.
    std::map<ChestType, std::shared_ptr<IChestPrizeData>> chestPrizeDictionary;
    std::map<ChestModelKind, std::string> chestModelDatabase;
    std::map<ResourceType, std::shared_ptr<PrizeItem>> resourcePrizeItemDatabase;
    std::map<int, std::shared_ptr<PrizeItem>> wolfPrizeItemDatabase;
    std::map<Abilities, std::shared_ptr<PrizeItem>> abilityPrizeItemDatabase;
    std::map<Rarity, std::vector<Abilities>> rarityLevelToAbilities;
    std::map<Rarity, ChestType> rarityLevelToChest;
    int numBattleChestsSinceSpecial = 0;
    int numDailyChestsSinceSpecial = 0;
    // The daily chest's draws have a stream of their own, seeded at creation from the shared source
    // without moving it: the deal made as the main scene starts leaves the seeded world as it was.
    engine::Random dailyChestRandom;

    PrizeResource();
    void OnCreate() override;

    // The asset of a kind; none (logged) for a kind without one.
    IChestPrizeData* GetChestAsset(ChestType type) const;
    IChestPrizeData* GetBattleChestToGive();
    IChestPrizeData* GetDailyChestToGive();
    void UpdateNumBattleChestsSinceSpecial(int count);
    void UpdateNumDailyChestsSinceSpecial(int count);

    std::shared_ptr<Prize> CreateResourcePrize(ResourceType type, int min, int max, float odds) const;
    // A chest's resource rows: meat, gold, gems, breeding orbs and evolve orbs in that order, one sure
    // prize for each range whose top is above 0, both ends scaled by the factor.
    PrizeList CreateResourcePrizes(const std::array<glm::ivec2, 5>& meatGoldGemsBreedEvolve,
                                   float scale = 1.0f) const;
    std::shared_ptr<Prize> CreateMeatPrize(int min, int max, float odds) const;
    std::shared_ptr<Prize> CreateGoldPrize(int min, int max, float odds) const;
    std::shared_ptr<Prize> CreateGemPrize(int min, int max, float odds) const;
    std::shared_ptr<Prize> CreateBreedOrbPrize(int min, int max, float odds) const;
    std::shared_ptr<Prize> CreateEvolveOrbPrize(int min, int max, float odds) const;
    std::shared_ptr<Prize> CreateAbilityPrize(Abilities ability, int min, int max, float odds) const;
    PrizeList CreateAbilityPrizesByRarity(Rarity rarity, int min, int max, float odds) const;
    PrizeList CreatePersonalityAbilityPrizes(int min, int max, float odds) const;
    PrizeList CreateWolfPrizesByRarity(Rarity rarity, int min, int max, float odds) const;
    // Only kinds not yet unlocked; all kinds of the rarity once every one is.
    PrizeList CreateNewWolfPrizesByRarity(Rarity rarity, int min, int max, float odds) const;
    std::shared_ptr<Prize> CreateWolfPrize(int wolfID, float odds) const;

    void OnDestroy() override;

private:
    static int PlayerLevel();
};

}  // namespace Kestrune
