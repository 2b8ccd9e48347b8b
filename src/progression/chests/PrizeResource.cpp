/*
 * Builds the tables that chest contents are drawn from and picks which battle or daily chest comes
 * next. The constructor fills the fixed tables; OnCreate then restores the two saved counters and
 * fills the chest, wolf and ability tables, so wolf and ability prizes need it to have run. The
 * Create methods look an item up and wrap it in a new Prize with its own range and odds, while the
 * item itself is shared between prizes. A failed lookup gives null for a single prize and leaves
 * the entry out of a list, so callers check single results before use.
 */
#include "progression/chests/PrizeResource.h"

#include "abilities/Ability.h"
#include "abilities/AbilityResource.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/PreferenceStores.h"
#include "progression/chests/ChestAssets.h"
#include "progression/chests/IChestPrizeData.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace Kestrune {

PrizeResource::PrizeResource() {
    // LOYALTY_POINTS gets no item here, so CreateResourcePrize logs an error and returns null for
    // it. A new resource type needs a line below before a chest can give it.
    auto resource = [this](ResourceType type, std::string name, std::string sprite) {
        resourcePrizeItemDatabase[type] =
            std::make_shared<PrizeItem>(PrizeCategory::RESOURCE, std::move(name), std::move(sprite), type);
    };
    resource(ResourceType::GOLD, "Gold", "horseshoe");
    resource(ResourceType::GEMS, "Gems", "crystal");
    resource(ResourceType::MEAT, "Meat", "icon_meat");
    resource(ResourceType::BREEDING_ORB, "Breeding Orbs", "Breeding Orbs");
    resource(ResourceType::EVOLVE_ORB, "Evolve Orbs", "Evolve Orbs");
    // These lists hold keys only. The items behind them come from abilityPrizeItemDatabase, so an
    // ability added here must also be in the ability database or it is logged and left out of the
    // prizes.
    rarityLevelToAbilities = {
        {Rarity::Common, {Abilities::ThunderRay, Abilities::EarthBlast}},
        {Rarity::Endangered, {Abilities::FireRay, Abilities::ArrowAttack, Abilities::FireBreath}},
        {Rarity::Mighty, {Abilities::FlamingRain, Abilities::RockAttack, Abilities::FrostBreath}},
        {Rarity::Rare, {Abilities::BlueFire, Abilities::IceCrystalBlast}},
        {Rarity::Hero, {Abilities::ThunderBlast, Abilities::VolcanoBlast}},
    };
    rarityLevelToChest = {
        {Rarity::Common, ChestType::COMMON}, {Rarity::Endangered, ChestType::ENDANGERED},
        {Rarity::Mighty, ChestType::MIGHTY}, {Rarity::Rare, ChestType::RARE},
        {Rarity::Hero, ChestType::HERO},
    };
}

void PrizeResource::OnCreate() {
    // Read at creation: the daily book may draw its chest before the first frame.
    numBattleChestsSinceSpecial = platform::Prefs::Second().GetInt(NUM_BATTLE_CHESTS_SINCE_SPECIAL, 0);
    numDailyChestsSinceSpecial = platform::Prefs::Second().GetInt(NUM_DAILY_CHESTS_SINCE_SPECIAL, 0);
    // Must come before the first GetDailyChestToGive, which draws from this stream and not from
    // the shared one.
    dailyChestRandom = engine::Random::Shared().Branch();
    for (int i = 0; i < CHEST_MODEL_KIND_COUNT; ++i) {
        const auto kind = static_cast<ChestModelKind>(i);
        // A short chestModels list is filled up kind by kind: with two entries, kinds 0 and 1 take
        // them and kinds from 2 on take their own names.
        chestModelDatabase[kind] = i < static_cast<int>(chestModels.size())
                                       ? chestModels[static_cast<std::size_t>(i)]
                                       : std::string(ChestModelKindName(kind));
    }
    // A dictionary that was filled before creation is kept as it is; the loaded assets are not
    // merged into it.
    if (chestPrizeDictionary.empty()) chestPrizeDictionary = ChestAssets::Dictionary();
    for (int i = 0; i < CharacterDataContainer::GetNumOfCharacters(); ++i) {
        const CharacterData& kind = CharacterDataContainer::GetCharacterDataAtIndex(i);
        // GOLD merely fills the resource position of the constructor, as the item's category is
        // WOLF. The table is keyed by ID, not by index, and a repeated ID would keep the last
        // entry.
        wolfPrizeItemDatabase[kind.ID()] = std::make_shared<PrizeItem>(
            PrizeCategory::WOLF, kind.Name(), kind.SpriteIconName(), ResourceType::GOLD, kind.ID());
    }
    for (const Ability* ability : AbilityResource::AbilityDatabase()) {
        // GOLD and the wolf ID 0 are fillers here too; the category and the ability key identify
        // the item.
        abilityPrizeItemDatabase[ability->AbilityKey()] =
            std::make_shared<PrizeItem>(PrizeCategory::ABILITY, ability->Name(), ability->SpriteName(),
                                        ResourceType::GOLD, 0, ability->AbilityKey());
    }
}

void PrizeResource::OnDestroy() {
    engine::Service<PrizeResource>::Unregister(this);
}

// Falls back to level 1 when the hub or its bank is absent, which makes GetBattleChestToGive hand
// out the tutorial chest in that case.
int PrizeResource::PlayerLevel() {
    IOversightHub* hub = engine::Service<IOversightHub>::Find();
    PlayerXpBank* bank = hub != nullptr ? hub->GetPlayerXpBank() : nullptr;
    return bank != nullptr ? bank->PlayerLevel() : 1;
}

// The pointer is borrowed from chestPrizeDictionary, so it holds only as long as the entry does.
// An entry with a null asset counts as missing.
IChestPrizeData* PrizeResource::GetChestAsset(ChestType type) const {
    const auto it = chestPrizeDictionary.find(type);
    if (it == chestPrizeDictionary.end() || !it->second) {
        engine::Log::Error("chest assets: no asset for " + std::string(ChestTypeName(type)));
        return nullptr;
    }
    return it->second.get();
}

// Each call deals a chest and, past level 1, moves the saved counter, so it can't be used to peek
// at the next one.
IChestPrizeData* PrizeResource::GetBattleChestToGive() {
    // Returns before the counter is touched, so tutorial chests don't bring the special chest
    // nearer.
    if (PlayerLevel() == 1) return GetChestAsset(ChestType::TUTORIAL);
    // With a frequency of 4 the counts 0, 1, 2 and 3 give ordinary chests and a count of 4 gives
    // the special one: four ordinary chests, then the fifth is special and the count starts again
    // at 0.
    if (numBattleChestsSinceSpecial > SPECIAL_BATTLE_CHEST_FREQUENCY - 1) {
        UpdateNumBattleChestsSinceSpecial(0);
        return GetChestAsset(ChestType::BATTLE_SPECIAL);
    }
    // The bound is inclusive in the test below: a draw of 25 still gives the uncommon chest, 26
    // the normal one.
    const int r = engine::Random::Shared().Range(0, 101);
    UpdateNumBattleChestsSinceSpecial(numBattleChestsSinceSpecial + 1);
    return GetChestAsset(r <= UNCOMMON_BATTLE_CHEST_CHANCE ? ChestType::BATTLE_UNCOMMON
                                                           : ChestType::BATTLE_NORMAL);
}

// Follows the same cycle as the battle chests, but with its own counter and random stream and
// without a tutorial case, so neither kind of chest shifts the other's special.
IChestPrizeData* PrizeResource::GetDailyChestToGive() {
    if (numDailyChestsSinceSpecial > SPECIAL_DAILY_CHEST_FREQUENCY - 1) {
        UpdateNumDailyChestsSinceSpecial(0);
        return GetChestAsset(ChestType::DAILY_SPECIAL);
    }
    const int r = dailyChestRandom.Range(0, 101);
    UpdateNumDailyChestsSinceSpecial(numDailyChestsSinceSpecial + 1);
    return GetChestAsset(r <= UNCOMMON_DAILY_CHEST_CHANCE ? ChestType::DAILY_UNCOMMON
                                                          : ChestType::DAILY_NORMAL);
}

// The field and the preference change together, because OnCreate restores the field from the
// preference. Setting the field alone would lose the progress towards the special chest at the
// next creation.
void PrizeResource::UpdateNumBattleChestsSinceSpecial(int count) {
    numBattleChestsSinceSpecial = count;
    platform::Prefs::Second().SetInt(NUM_BATTLE_CHESTS_SINCE_SPECIAL, count);
}

void PrizeResource::UpdateNumDailyChestsSinceSpecial(int count) {
    numDailyChestsSinceSpecial = count;
    platform::Prefs::Second().SetInt(NUM_DAILY_CHESTS_SINCE_SPECIAL, count);
}

PrizeList PrizeResource::CreateResourcePrizes(const std::array<glm::ivec2, 5>& meatGoldGemsBreedEvolve,
                                              float scale) const {
    // The order has to match the order of the ranges in the argument, as the two are paired by
    // index alone.
    constexpr std::array<ResourceType, 5> TYPES{ResourceType::MEAT, ResourceType::GOLD, ResourceType::GEMS,
                                                ResourceType::BREEDING_ORB, ResourceType::EVOLVE_ORB};
    // The cast drops the fraction: a range of 5 to 9 at a scale of 1.5 becomes 7 to 13, from 7.5
    // and 13.5.
    const auto scaled = [scale](int value) { return static_cast<int>(static_cast<float>(value) * scale); };
    PrizeList prizes;
    for (std::size_t i = 0; i < TYPES.size(); ++i) {
        const glm::ivec2 range = meatGoldGemsBreedEvolve[i];
        // Tests the top before scaling, so a range of 0 to 0 is how a chest leaves a resource out.
        if (range.y <= 0) continue;
        if (auto prize = CreateResourcePrize(TYPES[i], scaled(range.x), scaled(range.y), 1.0f))
            prizes.push_back(std::move(prize));
    }
    return prizes;
}

std::shared_ptr<Prize> PrizeResource::CreateResourcePrize(ResourceType type, int min, int max,
                                                          float odds) const {
    const auto it = resourcePrizeItemDatabase.find(type);
    if (it == resourcePrizeItemDatabase.end()) {
        engine::Log::Error("chest prize: no item for resource " + std::string(ResourceTypeName(type)));
        return nullptr;
    }
    return std::make_shared<Prize>(it->second, min, max, odds);
}

std::shared_ptr<Prize> PrizeResource::CreateMeatPrize(int min, int max, float odds) const {
    return CreateResourcePrize(ResourceType::MEAT, min, max, odds);
}
std::shared_ptr<Prize> PrizeResource::CreateGoldPrize(int min, int max, float odds) const {
    return CreateResourcePrize(ResourceType::GOLD, min, max, odds);
}
std::shared_ptr<Prize> PrizeResource::CreateGemPrize(int min, int max, float odds) const {
    return CreateResourcePrize(ResourceType::GEMS, min, max, odds);
}
std::shared_ptr<Prize> PrizeResource::CreateBreedOrbPrize(int min, int max, float odds) const {
    return CreateResourcePrize(ResourceType::BREEDING_ORB, min, max, odds);
}
std::shared_ptr<Prize> PrizeResource::CreateEvolveOrbPrize(int min, int max, float odds) const {
    return CreateResourcePrize(ResourceType::EVOLVE_ORB, min, max, odds);
}

// Unlike resources, abilities have items only once OnCreate has read the ability database.
std::shared_ptr<Prize> PrizeResource::CreateAbilityPrize(Abilities ability, int min, int max,
                                                         float odds) const {
    const auto it = abilityPrizeItemDatabase.find(ability);
    if (it == abilityPrizeItemDatabase.end()) {
        engine::Log::Error("chest prize: no item for ability " + std::string(AbilityName(ability)));
        return nullptr;
    }
    return std::make_shared<Prize>(it->second, min, max, odds);
}

// The odds go unchanged to each prize and are not split among them: two Common abilities at odds
// of 10 give two prizes of 10 each. A rarity without a list gives an empty result and no log.
PrizeList PrizeResource::CreateAbilityPrizesByRarity(Rarity rarity, int min, int max, float odds) const {
    PrizeList prizes;
    const auto it = rarityLevelToAbilities.find(rarity);
    if (it == rarityLevelToAbilities.end()) return prizes;
    for (const Abilities ability : it->second) {
        if (auto prize = CreateAbilityPrize(ability, min, max, odds)) prizes.push_back(std::move(prize));
    }
    return prizes;
}

PrizeList PrizeResource::CreatePersonalityAbilityPrizes(int min, int max, float odds) const {
    PrizeList prizes;
    for (const Abilities ability : PERSONALITY_CARDS) {
        if (auto prize = CreateAbilityPrize(ability, min, max, odds)) prizes.push_back(std::move(prize));
    }
    return prizes;
}

// An ID without an item is skipped silently, whereas CreateWolfPrize logs it. As with abilities,
// each wolf gets the full odds.
PrizeList PrizeResource::CreateWolfPrizesByRarity(Rarity rarity, int min, int max, float odds) const {
    PrizeList prizes;
    for (const int id : CharacterDataContainer::GetCharacterIDsByRarity(rarity)) {
        const auto it = wolfPrizeItemDatabase.find(id);
        if (it != wolfPrizeItemDatabase.end())
            prizes.push_back(std::make_shared<Prize>(it->second, min, max, odds));
    }
    return prizes;
}

PrizeList PrizeResource::CreateNewWolfPrizesByRarity(Rarity rarity, int min, int max, float odds) const {
    PrizeList prizes;
    for (const int id : CharacterDataContainer::GetCharacterIDsByRarity(rarity)) {
        // The unlocked state is read at each call, so a list made earlier doesn't follow wolves
        // unlocked since.
        if (CharacterDataContainer::GetCharacterData(id).Unlocked()) continue;
        const auto it = wolfPrizeItemDatabase.find(id);
        if (it != wolfPrizeItemDatabase.end())
            prizes.push_back(std::make_shared<Prize>(it->second, min, max, odds));
    }
    // Keeps the chest from losing its wolf row once the player owns the whole rarity. The result
    // is still empty if the rarity has no kinds with items.
    if (prizes.empty()) return CreateWolfPrizesByRarity(rarity, min, max, odds);
    return prizes;
}

std::shared_ptr<Prize> PrizeResource::CreateWolfPrize(int wolfID, float odds) const {
    const auto it = wolfPrizeItemDatabase.find(wolfID);
    if (it == wolfPrizeItemDatabase.end()) {
        engine::Log::Error("chest prize: no item for wolf kind " + std::to_string(wolfID));
        return nullptr;
    }
    // The range is fixed at 1 to 1, so a prize for a named wolf is one wolf.
    return std::make_shared<Prize>(it->second, 1, 1, odds);
}

}  // namespace Kestrune
