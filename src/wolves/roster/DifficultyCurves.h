#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "abilities/PreyType.h"

namespace Kestrune {

// The game-wide tuning numbers. Readers index the tables directly; tables marked "[L - 1]" hold level 1
// at entry 0, tables marked "[L]" are read at the player level itself (their entry 0 is never read).
// Rows hold ten entries each, so the first entry of a row is at index 0, 10, 20, ...
class DifficultyCurves {
public:
    DifficultyCurves() = delete;

    // The tables keep the layout of the tuning sheet, ten entries a row.
    // clang-format off
    // ---- Player-level tables ----------------------------------------------------------------------

    // [L - 1] player experience of one claimed quest.
    static constexpr std::array<int, 33> XpPerQuestAtPlayerLevel = {
        10,  20,  30,  40,  50,  60,  70,  80,  90,  100,
        120, 140, 160, 180, 200, 220, 240, 260, 280, 300,
        340, 380, 420, 460, 500, 550, 600, 650, 700, 750,
        800, 850, 900,
    };

    // [L - 1], L the level just reached: gold granted on reaching it. The last entry is never read.
    static constexpr std::array<int, 34> PlayerLevelGoldRewards = {
        0,    200,  200,  250,  300,  325,  350,  375,  400,  425,
        450,  500,  550,  600,  650,  700,  750,  800,  850,  900,
        950,  1000, 1050, 1100, 1150, 1200, 1250, 1300, 1350, 1400,
        1450, 1500, 1550, 1600,
    };

    // [L - 1], L the level just reached: gems granted on reaching it.
    static constexpr std::array<int, 34> PlayerLevelGemRewards = {
        0, 1, 1, 1, 1, 1, 1, 1, 2, 2,
        2, 2, 2, 2, 2, 3, 3, 3, 3, 3,
        3, 4, 4, 4, 4, 4, 4, 4, 5, 5,
        5, 5, 5, 5,
    };

    // [L - 1], read only while L < 33: gem price of buying the next level; 0 means not offered.
    static constexpr std::array<int, 33> BuyLevelUpGemCosts = {};

    // [L] breeding orbs per breeding.
    static constexpr std::array<int, 34> BreedCostAtPlayerLevel = {
        10, 10, 10, 11, 11, 12, 12, 13, 13, 14,
        14, 15, 15, 16, 16, 17, 18, 19, 20, 21,
        22, 23, 24, 25, 26, 27, 27, 28, 28, 29,
        29, 30, 30, 30,
    };

    // [L] evolve orbs per evolution; its own table, which happens to start equal to the breeding one.
    static constexpr std::array<int, 34> EvolveCostAtPlayerLevel = {
        10, 10, 10, 11, 11, 12, 12, 13, 13, 14,
        14, 15, 15, 16, 16, 17, 18, 19, 20, 21,
        22, 23, 24, 25, 26, 27, 27, 28, 28, 29,
        29, 30, 30, 30,
    };

    // [L] breedings a breeding progress quest asks for.
    static constexpr std::array<int, 34> BreedsReqForProgressQuestPerLevel = {
        0, 1, 1, 1, 1, 1, 1, 1, 2, 2,
        2, 2, 2, 2, 2, 2, 2, 3, 3, 3,
        3, 3, 3, 3, 3, 3, 3, 4, 4, 4,
        4, 4, 4, 5,
    };

    // [L] feeds one progress quest is worth: n * n, except that level 33 stays at 1024.
    static constexpr std::array<int, 35> FeedCostToFinishProgressQuestPerLevel = {
        0,   1,   4,   9,   16,  25,  36,  49,  64,  81,
        100, 121, 144, 169, 196, 225, 256, 289, 324, 361,
        400, 441, 484, 529, 576, 625, 676, 729, 784, 841,
        900, 961, 1024, 1024, 1089,
    };

    // [L] feeds the day's daily quests are worth together.
    static constexpr std::array<int, 34> FeedCostToFinishDailyQuestsPerLevel = {
        0,   55,  55,  55,  55,  55,  55,  55,  90,  90,
        90,  90,  90,  90,  90,  90,  90,  90,  90,  90,
        150, 150, 150, 150, 150, 150, 150, 150, 250, 250,
        250, 250, 250, 250,
    };

    // [L] battle wins per battle chest.
    static constexpr std::array<int, 34> BattlesReqForChest = {
        1, 1, 3, 3, 3, 3, 3, 3, 3, 3,
        3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
        3, 4, 4, 4, 4, 4, 4, 4, 4, 4,
        4, 4, 4, 4,
    };

    // [L] highest level at which a generated battle animal's attributes are built.
    static constexpr std::array<int, 34> BattleQuestEnemyAttrLevelCaps = {
        10, 10, 12, 14, 16, 18, 20, 20, 21, 21,
        22, 22, 23, 23, 24, 24, 25, 25, 26, 26,
        27, 27, 28, 29, 30, 31, 32, 34, 36, 38,
        40, 42, 44, 46,
    };

    // [L] highest level at which a generated battle animal's abilities are built.
    static constexpr std::array<int, 34> BattleQuestEnemyAbilityLevelCaps = {
        10, 10, 12, 12, 14, 14, 16, 16, 16, 16,
        16, 18, 18, 18, 18, 18, 20, 20, 20, 20,
        20, 22, 22, 22, 22, 22, 24, 24, 24, 24,
        24, 30, 30, 30,
    };

    // [L] gold of one timed currency drop.
    static constexpr std::array<int, 41> HorseshoeDropForLevel = {
        100,  100,  200,  400,  500,  500,  550,  600,  650,  700,
        750,  750,  750,  750,  750,  700,  700,  850,  950,  1000,
        1000, 1100, 1000, 1050, 1000, 1400, 1450, 1500, 1450, 1400,
        1000, 800,  700,  650,  600,  500,  400,  300,  250,  250,
        250,
    };

    // [L] gems of one timed currency drop.
    static constexpr std::array<int, 41> GemDropForLevel = {
        1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
        2, 2, 2, 2, 2, 2, 3, 3, 3, 3,
        3, 4, 4, 4, 4, 5, 5, 5, 5, 5,
        6, 6, 6, 6, 6, 6, 6, 6, 6, 6,
        6,
    };

    // ---- Wolf tables ------------------------------------------------------------------------------

    // [wolf level - 1] the first experience of that level, 25 * L * (L - 1).
    static constexpr std::array<int, 30> WolfXPandLevelCurve = {
        0,     50,    150,   300,   500,   750,   1050,  1400,  1800,  2250,
        2750,  3300,  3900,  4550,  5250,  6000,  6800,  7650,  8550,  9500,
        10500, 11550, 12650, 13800, 15000, 16250, 17550, 18900, 20300, 21750,
    };

    // [evolution stage 0..3] the wolf level cap.
    static constexpr std::array<int, 4> WolfLevelLimitPerEvolution = {10, 15, 20, 30};

    // ---- Habitat tables ---------------------------------------------------------------------------

    // Player level at which each free habitat is owned; its length is the number of free habitats.
    static constexpr std::array<int, 3> HabitatUnlockAtLevelCurve = {0, 0, 0};

    // [habitats bought so far] gold price of the next habitat.
    static constexpr std::array<int, 57> HabitatBuyCosts = {
        5000,  7500,  10000, 12500, 15000, 17500, 20000, 22500, 25000, 27500,
        30000, 35000, 40000, 45000, 50000, 55000, 60000, 60000, 60000, 60000,
        60000, 60000, 60000, 60000, 60000, 60000, 60000, 60000, 60000, 60000,
        60000, 60000, 60000, 60000, 60000, 60000, 60000, 60000, 60000, 60000,
        60000, 60000, 60000, 60000, 60000, 60000, 60000, 60000, 60000, 60000,
        60000, 60000, 60000, 60000, 60000, 60000, 60000,
    };

    // [habitat level - 1] gold to raise a habitat from that level to the next.
    static constexpr std::array<int, 4> HabitatUpgradeCosts = {600, 800, 900, 1000};

    // [habitat level - 1] minutes of that upgrade; only the first four are reached with four costs.
    static constexpr std::array<float, 9> HabitatUpgradeTimes = {10, 20, 40, 90, 180, 300, 700, 900, 1590};

    // ---- Prey tables ------------------------------------------------------------------------------

    struct MeatRange {
        int minimum;
        int maximum;
    };
    struct PreyMeatReward {
        PreyType prey;
        MeatRange meat;
    };
    struct PreyEnergyCost {
        PreyType prey;
        int energy;
    };

    // Meat range of a prey; Null has no entry.
    static constexpr std::array<PreyMeatReward, 4> HuntMeatRewards = {{
        {PreyType::Rabbit, {50, 100}},
        {PreyType::Sheep, {100, 200}},
        {PreyType::Gazelle, {200, 300}},
        {PreyType::Giraffe, {300, 500}},
    }};

    // Energy paid to start a hunt; the Null entry is the energy per wolf of a battle.
    static constexpr std::array<PreyEnergyCost, 5> EnergyCostToHunt = {{
        {PreyType::Null, 30},
        {PreyType::Rabbit, 20},
        {PreyType::Sheep, 25},
        {PreyType::Gazelle, 30},
        {PreyType::Giraffe, 40},
    }};

    // ---- Loyalty ----------------------------------------------------------------------------------

    // [loyalty level 0..9] the first loyalty points of that level.
    static constexpr std::array<int, 10> LoyaltyLevelCurve = {
        0, 100, 500, 1300, 2500, 3900, 5500, 7300, 9300, 11500,
    };

    // ---- Constants --------------------------------------------------------------------------------

    static constexpr int MAX_PLAYER_LEVEL = static_cast<int>(XpPerQuestAtPlayerLevel.size());
    static constexpr int MAX_WOLF_LEVEL = 30;
    static constexpr int MEAT_COST_PER_FEED = 50;
    static constexpr int WOLF_XP_PER_FEED = 50;
    static constexpr int GEM_COST_TO_REFILL_ENERGY = 5;
    static constexpr int LOGIN_MEAT_REWARD = 50;
    static constexpr int VISIT_PAGE_MEAT_REWARD = 300;
    static constexpr int RATE_US_MEAT_REWARD = 300;
    static constexpr int FREE_FOOD_REWARD = 300;
    static constexpr float CURRENCY_DROP_WAIT_HOURS = 5.0f;

    // clang-format on

    // ---- Reads ------------------------------------------------------------------------------------

    // Any table at any index: an index outside the table reads its nearest end, so a level past the
    // top gets the top level's value and nothing ever reads outside the array.
    template <typename T, std::size_t N>
    static constexpr T At(const std::array<T, N>& table, int index) {
        static_assert(N > 0);
        const int last = static_cast<int>(N) - 1;
        return table[static_cast<std::size_t>(std::clamp(index, 0, last))];
    }

    static std::optional<MeatRange> GetHuntMeatReward(PreyType prey);
    static std::optional<int> GetEnergyCostToHunt(PreyType prey);

    // Player levels outside 1..33 read the nearest end of the table.
    static int GetXpPerQuest(int playerLevel);
    // Wolf levels are held into 1..30; 0 when startLevel >= finishLevel.
    static int GetXpToLevelFromXtoY(int startLevel, int finishLevel);
    static int GetNumFeedsToLevelFromXtoY(int startLevel, int finishLevel);
    // Habitat levels are held into the levels the tables cover; 0 when startLevel >= finishLevel.
    static int CostToUpgradeHabitatFromXtoY(int startLevel, int finishLevel);
    static float TimeToUpgradeHabitatFromXtoY(int startLevel, int finishLevel);
    // Gem price of finishing a timer of `time` total minutes at once.
    static int CalcGemSkipCost(float time);
};

}  // namespace Kestrune
