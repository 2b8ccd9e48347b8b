/*
 * Turns a chest's configured ranges into a PrizeContainer holding up to four separate draws:
 * resources, wolves, ability cards and bonus rows. CreatePrizeContainer asks PrizeResource for
 * candidate prizes, scales their amounts for the chest type and player level, and wraps them in
 * lotteries. A chest without wolves, cards or bonus rows passes a null lottery for that part.
 * Daily and battle chests also filter ability and wolf candidates by the player's level.
 */
#include "progression/chests/ChestPrizeData.h"

#include <algorithm>
#include <cmath>

#include "progression/chests/PrizeResource.h"
#include "progression/chests/PrizeScaleCurves.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

namespace {
constexpr std::array<Rarity, 5> RARITIES{Rarity::Common, Rarity::Endangered, Rarity::Mighty, Rarity::Rare,
                                         Rarity::Hero};

// Drops the fraction, so 5 at a factor of 0.5 gives 2 and 1 gives 0.
int Scaled(int value, float factor) {
    return static_cast<int>(static_cast<float>(value) * factor);
}

void AppendAll(PrizeList& to, const PrizeList& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// How many different wolves a kind's wolf draw gives; 0 for kinds without one.
int WolvesWon(ChestType type) {
    // Kinds not listed get 0, and CreatePrizeContainer then makes no wolf draw for them.
    switch (type) {
        case ChestType::COMMON:
        case ChestType::ENDANGERED:
        case ChestType::MIGHTY:
        case ChestType::RARE:
        case ChestType::TUTORIAL:
            return 1;
        case ChestType::HERO:
            return 2;
        default:
            return 0;
    }
}
}  // namespace

const std::map<Rarity, int>& ChestPrizeData::playerLevelReqForRarity() {
    static const std::map<Rarity, int> gates{
        {Rarity::Common, 0}, {Rarity::Endangered, 9}, {Rarity::Mighty, 18},
        {Rarity::Rare, 27},  {Rarity::Hero, 32},
    };
    return gates;
}

// The gate is inclusive: Mighty opens at level 18, not 17. A rarity missing from the table would
// make at() throw, so a new rarity needs an entry there.
bool ChestPrizeData::RarityUnlockedAt(Rarity rarity, int playerLevel) {
    return playerLevelReqForRarity().at(rarity) <= playerLevel;
}

// Returns null when there is no PrizeResource, so callers must check the result before using it.
std::unique_ptr<PrizeContainer> ChestPrizeData::CreatePrizeContainer(int playerLevel) {
    const PrizeResource* db = engine::Service<PrizeResource>::Find();
    if (db == nullptr) return nullptr;
    const bool gated = PrizeScaleCurves::IsDailyOrBattleChest(chestType);
    // This factor scales the chest's resources and the resource rows of the bonus draw. Ability
    // cards have their own factor, and wolf amounts are not scaled.
    const float factor = PrizeScaleCurves::GetResourceScaleFactor(chestType, playerLevel);

    PrizeList resources = db->CreateResourcePrizes(
        {meatMinMax, goldMinMax, gemMinMax, breedOrbMinMax, evolveOrbMinMax}, factor);
    auto resourceDip = std::make_unique<LuckyDipLottery>(std::move(resources));

    std::unique_ptr<LuckyDipLottery> wolfDip;
    if (const int wolves = WolvesWon(chestType); wolves > 0) {
        PrizeList kinds = db->CreateNewWolfPrizesByRarity(rarityOfContents, 1, 1, 1.0f);
        int guaranteed = 0;
        // Too few new kinds left for the draw (a hero chest with one locked kind): each of them is
        // given, and the rest drawn from the other kinds of the rarity, so the chest still gives all
        // its wolves and never passes a kind the player lacks.
        if (static_cast<int>(kinds.size()) < wolves) {
            // Say a hero chest owes 2 wolves and A is the one new kind: guaranteed becomes 1, and
            // the list grows to A, B, C from the full rarity. With no new kind left, guaranteed is
            // 0 and both wolves come from the full list. The guaranteed kinds must stay at the
            // front.
            guaranteed = static_cast<int>(kinds.size());
            for (auto& prize : db->CreateWolfPrizesByRarity(rarityOfContents, 1, 1, 1.0f)) {
                const int id = prize->PrizeItem->WolfID;
                // Compares with the leading guaranteed entries to keep a new kind from being
                // listed twice. The iterators are taken afresh on each pass because push_back may
                // reallocate the list.
                const bool given = std::any_of(kinds.begin(), kinds.begin() + guaranteed,
                                               [id](const auto& p) { return p->PrizeItem->WolfID == id; });
                if (!given) kinds.push_back(std::move(prize));
            }
        }
        wolfDip = std::make_unique<LuckyDipLottery>(std::move(kinds), wolves, guaranteed);
    }

    std::unique_ptr<LuckyDipLottery> abilityDip;
    // Both a card count and a positive upper amount are needed; otherwise the ability draw stays
    // null.
    if (numAbilityCards > 0 && abilitiesMinMax.y > 0) {
        const float cardFactor = PrizeScaleCurves::GetAbilityCardScaleFactor(chestType, playerLevel);
        const int min = Scaled(abilitiesMinMax.x, cardFactor);
        const int max = Scaled(abilitiesMinMax.y, cardFactor);
        PrizeList cards;
        if (gated) {
            // A gated chest offers cards of each rarity the level has reached, whatever its own
            // rarity. At level 20 that is Common, Endangered and Mighty.
            for (const Rarity rarity : RARITIES) {
                if (RarityUnlockedAt(rarity, playerLevel))
                    AppendAll(cards, db->CreateAbilityPrizesByRarity(rarity, min, max, 1.0f));
            }
        } else {
            if (chestType == ChestType::RARE) {
                // A rare chest also offers hero cards at half the amounts, rounded down: 3 to 5
                // becomes 1 to 2. An upper amount of 1 halves to 0, and the hero cards are then
                // left out.
                const int halfMax = Scaled(max, 0.5f);
                if (halfMax > 0)
                    AppendAll(cards, db->CreateAbilityPrizesByRarity(Rarity::Hero, Scaled(min, 0.5f), halfMax,
                                                                     1.0f));
            }
            AppendAll(cards, db->CreateAbilityPrizesByRarity(rarityOfContents, min, max, 1.0f));
        }
        // Personality cards join the candidates of gated and ungated chests alike.
        AppendAll(cards, db->CreatePersonalityAbilityPrizes(min, max, 1.0f));
        abilityDip = std::make_unique<LuckyDipLottery>(std::move(cards), numAbilityCards);
    }

    std::unique_ptr<GeneralLottery> bonus;
    // A chest with no configured rows gets a null bonus draw. If rows exist but each is skipped or
    // locked, the lottery is still made, with an empty list.
    if (!bonusPrizes.empty()) {
        PrizeList rows;
        for (const BonusLotteryPrize& row : bonusPrizes) {
            const glm::ivec2 range = row.minMaxQuantity;
            // A row whose upper amount is zero or less adds no candidates.
            if (range.y <= 0) continue;
            const float odds = row.percentChance;
            switch (row.prizeCategory) {
                case PrizeCategory::RESOURCE:
                    // Resource rows are the ones scaled by level; ability and wolf rows keep their
                    // configured amounts. No row is added when CreateResourcePrize returns
                    // nothing.
                    if (auto prize = db->CreateResourcePrize(row.resourceType, Scaled(range.x, factor),
                                                             Scaled(range.y, factor), odds))
                        rows.push_back(std::move(prize));
                    break;
                case PrizeCategory::ABILITY:
                    // In a gated chest a row of a locked rarity is dropped, not replaced by a
                    // lower one. Personality cards come with Common rows in ungated chests alone.
                    if (gated) {
                        if (RarityUnlockedAt(row.rarityLevel, playerLevel))
                            AppendAll(rows, db->CreateAbilityPrizesByRarity(row.rarityLevel, range.x, range.y,
                                                                            odds));
                    } else {
                        AppendAll(rows,
                                  db->CreateAbilityPrizesByRarity(row.rarityLevel, range.x, range.y, odds));
                        if (row.rarityLevel == Rarity::Common)
                            AppendAll(rows, db->CreatePersonalityAbilityPrizes(range.x, range.y, odds));
                    }
                    break;
                case PrizeCategory::WOLF:
                    if (!gated || RarityUnlockedAt(row.rarityLevel, playerLevel))
                        AppendAll(rows,
                                  db->CreateWolfPrizesByRarity(row.rarityLevel, range.x, range.y, odds));
                    break;
            }
        }
        bonus = std::make_unique<GeneralLottery>(std::move(rows), maxNumBonusPrizes);
    }

    return std::make_unique<PrizeContainer>(chestModelKind, chestType, std::move(resourceDip),
                                            std::move(wolfDip), std::move(abilityDip), std::move(bonus));
}

std::chrono::hours ChestPrizeData::TimeToOpen() {
    // Zero and negative values count as unset. Because the default is stored here, hoursToOpen()
    // can return 0 before this call and 4 after it.
    if (hoursToOpen_ <= 0) hoursToOpen_ = DEFAULT_HOURS_TO_OPEN;
    return std::chrono::hours(hoursToOpen_);
}

CharModelDataKey ChestPrizeData::GetWolfToSpawnInShop() const {
    return CharModelDataKey(idOfWolfToShow, Personality::Beta, 30);
}

// A divisor of zero or less gives 0, and a level outside the cost table uses its nearest end.
int ChestPrizeData::GetMaxBreedOrbReward(int playerLevel, int divisor) {
    if (divisor <= 0) return 0;
    const auto& costs = DifficultyCurves::BreedCostAtPlayerLevel;
    const int last = static_cast<int>(costs.size()) - 1;
    const int cost = costs[static_cast<std::size_t>(std::clamp(playerLevel, 0, last))];
    // Adding divisor - 1 before the integer division rounds up: a cost of 10 with divisor 3 gives
    // 12 / 3 = 4.
    return (cost + divisor - 1) / divisor;
}

}  // namespace Kestrune
