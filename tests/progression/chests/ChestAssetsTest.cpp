/*
 * Checks that the chest assets shipped as JSON load, and that each kind of chest turns its asset's
 * settings into the right prize draws. The fixture empties the in-memory preferences, loads the
 * asset directory and puts a PrizeResource in the scene; a test then takes an asset from it, or a
 * copy with edited ranges, calls CreatePrizeContainer with a player level and reads the draws.
 * Unlocked wolf kinds and the shared random generator influence the wolf draws, so those tests set
 * both up themselves where it matters. The last tests hand Load faulty or absent files and expect
 * a refusal and a log line that points at the fault.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "EngineFixture.h"
#include "TempDir.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/ScenePart.h"
#include "platform/PreferenceStores.h"
#include "progression/chests/ChestAssets.h"
#include "progression/chests/ChestPrizeData.h"
#include "progression/chests/CustomizableChestData.h"
#include "progression/chests/PrizeResource.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace Kestrune {
namespace {

// Keeps the draw's order and any duplicates, so comparing the result with a literal list checks
// the order of the cards too. The category isn't looked at, so use it on draws that hold only
// ability cards.
std::vector<Abilities> AbilitiesOf(const IPrizeLottery& draw) {
    std::vector<Abilities> abilities;
    for (const auto& prize : draw.Prizes()) abilities.push_back(prize->PrizeItem->AbilityID);
    return abilities;
}

class ChestAssetsTest : public test::EngineFixture {
protected:
    // Preferences are emptied first, so that neither the load nor the new component starts from
    // what an earlier test saved. The load uses EXPECT because a fatal assertion can't be used in
    // a constructor; after a failed load the test body still runs.
    ChestAssetsTest() {
        platform::Prefs::ResetInMemory();
        EXPECT_TRUE(ChestAssets::Load(KESTRUNE_ASSETS_DIR));
        db = ::test::AddServiceIfFree<PrizeResource>(Create("Chests"));
    }
    ~ChestAssetsTest() override { platform::Prefs::ResetInMemory(); }

    // A fresh copy of a shipped ordinary asset, so a test may change it.
    std::shared_ptr<ChestPrizeData> Ordinary(ChestType type) const {
        // The copy matters because the database keeps using its own object, and an edit there
        // would reach every later lookup. The kind must have a ChestPrizeData asset: for another
        // asset type the cast gives null and there is nothing to copy.
        return std::make_shared<ChestPrizeData>(*dynamic_cast<ChestPrizeData*>(db->GetChestAsset(type)));
    }

    // Points at the component on the "Chests" object; the fixture doesn't own it through this
    // pointer.
    PrizeResource* db = nullptr;
};

TEST_F(ChestAssetsTest, EveryKindHasAnAssetThatRollsForEveryLevel) {
    // Equal sizes together with a successful lookup of each kind below mean that the dictionary
    // has no entries beyond the known kinds.
    ASSERT_EQ(db->chestPrizeDictionary.size(), ALL_CHEST_TYPES.size());
    for (const ChestType type : ALL_CHEST_TYPES) {
        IChestPrizeData* asset = db->GetChestAsset(type);
        ASSERT_NE(asset, nullptr) << ChestTypeName(type);
        EXPECT_EQ(asset->chestType, type);
        // Both ends are included, so each kind is rolled at 34 levels, level 0 among them.
        for (int level = 0; level <= 33; ++level) {
            const auto chest = asset->CreatePrizeContainer(level);
            ASSERT_NE(chest, nullptr);
            ASSERT_NE(chest->resourceDip, nullptr);
            // Only the resource draw is required of every chest; the other three may be null and
            // are skipped. Naming the element type lets the four pointers convert to the common
            // interface.
            for (const IPrizeLottery* draw : std::initializer_list<const IPrizeLottery*>{
                     chest->resourceDip.get(), chest->wolfDip.get(), chest->abilityDip.get(),
                     chest->bonusLotteries.get()}) {
                if (draw == nullptr) continue;
                for (const auto& prize : draw->Prizes()) ASSERT_NE(prize->PrizeItem, nullptr);
            }
        }
    }
    EXPECT_EQ(db->chestModelDatabase.size(), 7u);
    EXPECT_EQ(db->resourcePrizeItemDatabase.size(), 5u);
}

TEST_F(ChestAssetsTest, DailyCardsAreGatedByLevel) {
    auto daily = Ordinary(ChestType::DAILY_NORMAL);
    using enum Abilities;
    EXPECT_EQ(AbilitiesOf(*daily->CreatePrizeContainer(9)->abilityDip),
              (std::vector<Abilities>{ThunderRay, EarthBlast, FireRay, ArrowAttack, FireBreath, LeaderHowl,
                                      Shield, Heal, Poison}));
    // One level lower, FireRay, ArrowAttack and FireBreath are gone while the other six keep their
    // order. At level 9 the three stand in the middle of the list and aren't appended to it.
    EXPECT_EQ(AbilitiesOf(*daily->CreatePrizeContainer(8)->abilityDip),
              (std::vector<Abilities>{ThunderRay, EarthBlast, LeaderHowl, Shield, Heal, Poison}));
}

TEST_F(ChestAssetsTest, BattleResourcesScaleWithTheLevelBand) {
    auto battle = Ordinary(ChestType::BATTLE_NORMAL);
    battle->goldMinMax = {10, 20};
    // A range of 0 to 0 produces no prize at all, which leaves gold as the single entry and makes
    // index 0 below certain to be gold.
    battle->meatMinMax = battle->gemMinMax = battle->breedOrbMinMax = battle->evolveOrbMinMax = {0, 0};
    // Level 6 is one and a half times the base: 10 to 20 becomes 15 to 30. Level 5 still gives 10
    // to 20, so the step lies between these two levels.
    const auto at6 = battle->CreatePrizeContainer(6);
    ASSERT_EQ(at6->resourceDip->Prizes().size(), 1u);
    EXPECT_EQ(at6->resourceDip->Prizes()[0]->MinItemQuantity, 15);
    EXPECT_EQ(at6->resourceDip->Prizes()[0]->MaxItemQuantity, 30);
    const auto at5 = battle->CreatePrizeContainer(5);
    EXPECT_EQ(at5->resourceDip->Prizes()[0]->MinItemQuantity, 10);
    EXPECT_EQ(at5->resourceDip->Prizes()[0]->MaxItemQuantity, 20);
    // Other kinds are never scaled.
    auto common = Ordinary(ChestType::COMMON);
    common->goldMinMax = {10, 20};
    common->meatMinMax = common->gemMinMax = common->breedOrbMinMax = common->evolveOrbMinMax = {0, 0};
    EXPECT_EQ(common->CreatePrizeContainer(30)->resourceDip->Prizes()[0]->MaxItemQuantity, 20);
}

TEST_F(ChestAssetsTest, AHeroChestGivesTwoDifferentWolvesEvenWithOneKindLeftToUnlock) {
    const std::vector<int> heroes = CharacterDataContainer::GetCharacterIDsByRarity(Rarity::Hero);
    // With more than two hero kinds, the three cases below are distinct: none unlocked, all but
    // one, and all.
    ASSERT_GT(heroes.size(), 2u);
    for (const int unlockedBefore :
         {0, static_cast<int>(heroes.size()) - 1, static_cast<int>(heroes.size())}) {
        // Unlocks are kept in the preferences, so without this each pass would inherit those of
        // the pass before.
        platform::Prefs::ResetInMemory();
        for (int i = 0; i < unlockedBefore; ++i)
            CharacterDataContainer::GetCharacterData(heroes[i]).SetUnlocked(true);
        const auto chest = db->GetChestAsset(ChestType::HERO)->CreatePrizeContainer(10);
        ASSERT_NE(chest->wolfDip, nullptr);
        // With a single kind left locked, the second wolf has to come from the kinds already
        // unlocked; with none left, both do. Either way the two must differ.
        const PrizeList won = chest->wolfDip->RunLottery();
        ASSERT_EQ(won.size(), 2u) << unlockedBefore;
        EXPECT_NE(won[0]->PrizeItem->WolfID, won[1]->PrizeItem->WolfID);
        // With nothing unlocked yet, the draw offers as many prizes as there are hero kinds. The
        // pool size in the other two cases isn't pinned here.
        if (unlockedBefore == 0) EXPECT_EQ(chest->wolfDip->Prizes().size(), heroes.size());
    }
}

TEST_F(ChestAssetsTest, AHeroChestGivesTheLastKindLeftToUnlockWhateverTheSeed) {
    const std::vector<int> heroes = CharacterDataContainer::GetCharacterIDsByRarity(Rarity::Hero);
    // The loop below unlocks all kinds but the last in the list, so this pins which one stays
    // locked: 62, the number the final check looks for.
    ASSERT_EQ(heroes.back(), 62);
    for (const std::uint64_t seed : {1ull, 2ull, 3ull, 4ull, 5ull, 11ull, 26ull, 0x5EEDull, 987654321ull}) {
        platform::Prefs::ResetInMemory();
        // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an
        // empty list.
        for (std::size_t i = 0; i + 1 < heroes.size(); ++i)
            CharacterDataContainer::GetCharacterData(heroes[i]).SetUnlocked(true);
        // Seeded before the chest is created, so that any random choice made during creation
        // follows the seed as well as the lottery itself.
        engine::Random::Shared().Seed(seed);
        const auto chest = db->GetChestAsset(ChestType::HERO)->CreatePrizeContainer(10);
        const PrizeList won = chest->wolfDip->RunLottery();
        // A set drops duplicates, so two entries mean two different kinds. The locked kind has to
        // be one of them for each seed, which a draw that merely favoured it would not guarantee.
        std::set<int> kinds;
        for (const auto& prize : won) kinds.insert(prize->PrizeItem->WolfID);
        ASSERT_EQ(won.size(), 2u) << seed;
        EXPECT_EQ(kinds.size(), 2u) << seed;
        EXPECT_TRUE(kinds.count(62)) << seed;
    }
}

TEST_F(ChestAssetsTest, ARareChestAddsHalvedHeroCardsOnlyWhenHalfTheTopIsAboveZero) {
    auto rare = Ordinary(ChestType::RARE);
    // Half of a top of 1 is 0 in whole numbers, so no hero cards are added and the list opens with
    // the chest's own BlueFire.
    rare->abilitiesMinMax = {1, 1};
    EXPECT_EQ(AbilitiesOf(*rare->CreatePrizeContainer(1)->abilityDip).front(), Abilities::BlueFire);
    // Both ends are halved: 2 to 4 becomes 1 to 2. The added hero cards come before the chest's
    // own, so ThunderBlast is now first.
    rare->abilitiesMinMax = {2, 4};
    const auto chest = rare->CreatePrizeContainer(1);
    const auto& first = chest->abilityDip->Prizes().front();
    EXPECT_EQ(first->PrizeItem->AbilityID, Abilities::ThunderBlast);
    EXPECT_EQ(first->MinItemQuantity, 1);
    EXPECT_EQ(first->MaxItemQuantity, 2);
}

TEST_F(ChestAssetsTest, ACommonBonusCardRowAddsThePersonalityCardsWithItsChance) {
    auto common = Ordinary(ChestType::COMMON);
    // The row's category decides what it adds. The resource field has to be filled in, but no gold
    // turns up among the six cards expected below.
    common->bonusPrizes = {{PrizeCategory::ABILITY, ResourceType::GOLD, Rarity::Common, {1, 2}, 12.5f}};
    const auto chest = common->CreatePrizeContainer(1);
    using enum Abilities;
    EXPECT_EQ(AbilitiesOf(*chest->bonusLotteries),
              (std::vector<Abilities>{ThunderRay, EarthBlast, LeaderHowl, Shield, Heal, Poison}));
    // Each card carries the row's full 12.5; the chance isn't divided among the six.
    for (const auto& prize : chest->bonusLotteries->Prizes()) EXPECT_FLOAT_EQ(prize->Odds, 12.5f);
}

TEST_F(ChestAssetsTest, ACustomizableChestGivesEverythingItListsAtEveryLevel) {
    CustomizableChestData bundle;
    bundle.wolfIDSToAdd = {11, 21};
    bundle.abilityCards = {Abilities::Heal};
    // Equal ends fix the amount, so the quantities below don't depend on chance.
    bundle.abilityCardMinMax = {3, 3};
    bundle.goldMinMax = {100, 100};
    for (const int level : {1, 33}) {
        PrizeList won;
        auto chest = bundle.CreatePrizeContainer(level);
        // The prizes arrive only through this event, so the subscription has to exist before
        // Open(). They are read straight afterwards, which also requires the event to fire inside
        // that call.
        auto c = chest->ContainerOpened.Subscribe(
            [&](PrizeContainer&, const ContainerOpenedArgs& args) { won = args.prizes; });
        chest->Open();
        // Two wolves, then gold, then the card. The resources left at their defaults add nothing.
        ASSERT_EQ(won.size(), 4u);
        EXPECT_EQ(won[0]->PrizeItem->PrizeCategory, PrizeCategory::WOLF);
        EXPECT_EQ(won[1]->PrizeItem->PrizeCategory, PrizeCategory::WOLF);
        EXPECT_EQ(won[2]->PrizeItem->Name, "Gold");
        EXPECT_EQ(won[2]->Quantity, 100);
        EXPECT_EQ(won[3]->PrizeItem->AbilityID, Abilities::Heal);
        EXPECT_EQ(won[3]->Quantity, 3);
    }
}

TEST_F(ChestAssetsTest, TheOpeningTimeDefaultsToFourHours) {
    ChestPrizeData asset;
    EXPECT_EQ(asset.TimeToOpen(), std::chrono::hours(4));
    EXPECT_EQ(asset.hoursToOpen(), 4);
}

// One fault to put into COMMON.json, with the log text it must cause.
struct BadAsset {
    const char* name;
    const char* field;
    // A null value means that the field is removed, not that null is written.
    nlohmann::json value;
    const char* logged;
};

class ChestAssetFaultTest : public test::EngineFixture, public ::testing::WithParamInterface<BadAsset> {};

TEST_P(ChestAssetFaultTest, AFaultyAssetStopsTheLoadNamingTheFileAndField) {
    ASSERT_TRUE(ChestAssets::Load(KESTRUNE_ASSETS_DIR));
    // Held for comparison after the failed load, which must leave the earlier good assets in
    // place.
    const auto before = ChestAssets::Dictionary().at(ChestType::COMMON);
    test::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "chests");
    // All files are copied, so the edited field is the only difference from a set that is known to
    // load.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(KESTRUNE_ASSETS_DIR) / "chests"))
        std::filesystem::copy_file(entry.path(), dir.Path() / "chests" / entry.path().filename());
    const auto file = dir.Path() / "chests" / "COMMON.json";
    // The temporary stream closes at the end of the statement, before the file is rewritten. The
    // rewrite below works the same way, so its text is on disk when Load reads it.
    nlohmann::json root = nlohmann::json::parse(std::ifstream(file));
    if (GetParam().value.is_null()) {
        root.erase(GetParam().field);
    } else {
        root[GetParam().field] = GetParam().value;
    }
    std::ofstream(file) << root.dump();
    EXPECT_FALSE(ChestAssets::Load(dir.Path()));
    EXPECT_TRUE(log.HasSubstring(GetParam().logged));
    EXPECT_EQ(ChestAssets::Dictionary().at(ChestType::COMMON), before);
}

// Each row breaks one rule: a resource not accepted in a bonus row, a real kind that isn't the
// file's own, a range whose minimum 20 exceeds its maximum 10, an unknown model name, and a
// required field left out. The expected texts start with file and field. The lambda turns each
// name into the test's suffix, so names need to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, ChestAssetFaultTest,
    ::testing::Values(
        BadAsset{"LoyaltyPointsBonusRow", "bonusPrizes",
                 nlohmann::json::array({{{"prizeCategory", "RESOURCE"},
                                         {"resourceType", "LOYALTY_POINTS"},
                                         {"minMaxQuantity", {1, 2}},
                                         {"percentChance", 10}}}),
                 "chests/COMMON.json: bonusPrizes[0].resourceType: 'LOYALTY_POINTS'"},
        BadAsset{"WrongKind", "chestType", "HERO", "chests/COMMON.json: chestType: 'HERO'"},
        BadAsset{"ReversedRange", "goldMinMax", {20, 10}, "chests/COMMON.json: goldMinMax:"},
        BadAsset{"UnknownModel", "chestModelKind", "Chest9", "chests/COMMON.json: chestModelKind:"},
        BadAsset{"NoRarity", "rarityOfContents", nullptr, "chests/COMMON.json: rarityOfContents:"}),
    [](const ::testing::TestParamInfo<BadAsset>& info) { return std::string(info.param.name); });

TEST(ChestAssetFilesTest, AMissingAssetStopsTheLoad) {
    test::LogCapture log;
    test::TempDir dir;
    // The folder exists but is empty, so it's the absent file that gets reported, with "(file)"
    // standing where a field name would be.
    std::filesystem::create_directories(dir.Path() / "chests");
    EXPECT_FALSE(ChestAssets::Load(dir.Path()));
    EXPECT_TRUE(log.Has("chests/COMMON.json: (file): cannot be read"));
    // The loaded assets are static and outlive the test, so a good set is loaded again at the end.
    EXPECT_TRUE(ChestAssets::Load(KESTRUNE_ASSETS_DIR));
}

}  // namespace
}  // namespace Kestrune
