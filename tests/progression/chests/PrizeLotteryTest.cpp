/*
 * Checks how prizes are drawn, sized and handed out, from single lotteries up to a container that
 * combines four of them. Lotteries share their Prize objects with the list they were built from,
 * so a test can read or change odds and quantities through its own pointers and recognise winners
 * by identity. The random source is shared too: the lottery tests seed it, and script exact draws
 * where a boundary matters.
 */
#include <gtest/gtest.h>

#include <set>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/ScopedVipStore.h"
#include "progression/chests/GeneralLottery.h"
#include "progression/chests/LuckyDipLottery.h"
#include "progression/chests/PrizeContainer.h"
#include "progression/chests/PrizeFilterer.h"

namespace Kestrune {
namespace {

std::shared_ptr<PrizeItem> Item(ResourceType type) {
    return std::make_shared<PrizeItem>(PrizeCategory::RESOURCE, std::string(ResourceTypeName(type)), "",
                                       type);
}

// The prizes are equal in content but separate objects, so comparing pointers tells which one was
// won.
PrizeList Prizes(int count, int min = 1, int max = 1, float odds = 1) {
    PrizeList prizes;
    for (int i = 0; i < count; ++i)
        prizes.push_back(std::make_shared<Prize>(Item(ResourceType::GOLD), min, max, odds));
    return prizes;
}

class PrizeLotteryTest : public ::testing::Test {
protected:
    // A fixed seed makes the draws repeatable. The destructor seeds again, so the sequence used
    // here does not run on into later tests.
    PrizeLotteryTest() { engine::Random::Shared().Seed(7); }
    ~PrizeLotteryTest() override { engine::Random::Shared().Seed(1); }
};

TEST_F(PrizeLotteryTest, OneOfThreeShowsItsOddsAndTwoOfThreeDoesNot) {
    // Building the dip writes to the prizes: equal odds of 1 among three become 33.33 percent.
    // With two draws canShowOdds is turned off instead.
    const PrizeList three = Prizes(3);
    LuckyDipLottery one(three, 1);
    for (const auto& prize : three) {
        EXPECT_TRUE(prize->canShowOdds);
        EXPECT_FLOAT_EQ(prize->Odds, 100.0f / 3);
    }
    EXPECT_EQ(one.RunLottery().size(), 1u);

    const PrizeList other = Prizes(3);
    LuckyDipLottery two(other, 2);
    for (const auto& prize : other) EXPECT_FALSE(prize->canShowOdds);
    const PrizeList won = two.RunLottery();
    ASSERT_EQ(won.size(), 2u);
    // Different pointers, so a prize that was drawn is out of the running for the second draw.
    EXPECT_NE(won[0], won[1]);
}

TEST_F(PrizeLotteryTest, EveryPrizeIsWonOnceWhenTheDipAllowsAsManyOrMore) {
    // 3 is passed by leaving the count out, which allows as many wins as there are prizes, and 5
    // asks for more than exist. Both must end at three different prizes.
    for (const int k : {3, 5}) {
        const PrizeList prizes = Prizes(3, 10, 20);
        LuckyDipLottery dip = k == 3 ? LuckyDipLottery(prizes) : LuckyDipLottery(prizes, k);
        const PrizeList won = dip.RunLottery();
        ASSERT_EQ(won.size(), 3u) << k;
        EXPECT_EQ(std::set<std::shared_ptr<Prize>>(won.begin(), won.end()).size(), 3u);
        for (const auto& prize : won) {
            EXPECT_GE(prize->Quantity, 10);
            EXPECT_LT(prize->Quantity, 20);
        }
    }
    EXPECT_TRUE(LuckyDipLottery(Prizes(2), 0).RunLottery().empty());
    EXPECT_TRUE(LuckyDipLottery(PrizeList{}, 2).RunLottery().empty());
}

TEST_F(PrizeLotteryTest, ADrawOfExactly100GivesTheLastPrizeWhenTheSharesFallShort) {
    const PrizeList prizes = Prizes(3);
    LuckyDipLottery dip(prizes, 1);
    // Set after the dip is built, because building it overwrites Odds. The scripted 1.0 is a draw
    // of 100, above the sum of 99.9, so no share covers it and the last prize is given.
    for (const auto& prize : prizes) prize->Odds = 33.3f;  // sums to 99.9
    engine::Random::Shared().Script({1.0f});
    const PrizeList won = dip.RunLottery();
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0], prizes[2]);
}

TEST_F(PrizeLotteryTest, TheGeneralLotteryTriesInOrderUpToItsCap) {
    // At odds of 100 nearly any draw wins, so the cap of 2 is what stops the third prize.
    const PrizeList sure = Prizes(3, 1, 1, 100);
    const PrizeList won = GeneralLottery(sure, 2).RunLottery();
    ASSERT_EQ(won.size(), 2u);
    EXPECT_EQ(won[0], sure[0]);
    EXPECT_EQ(won[1], sure[1]);
    // The cap is compared after a win, so 0 still lets one through.
    EXPECT_EQ(GeneralLottery(Prizes(3, 1, 1, 100), 0).RunLottery().size(), 1u);
    // Only a draw of exactly 100 misses a prize of odds 100.
    engine::Random::Shared().Script({1.0f, 0.5f});
    // The first prize meets the draw of 100 and misses, the second meets 50 and wins. The cap of 5
    // is never reached, so the list simply runs out.
    const PrizeList first = Prizes(2, 1, 1, 100);
    const PrizeList one = GeneralLottery(first, 5).RunLottery();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], first[1]);
}

// A range of 5 to 5 still gives 5, and 0 to 1 can give nothing but 0.
TEST_F(PrizeLotteryTest, QuantitiesComeFromTheRangeWithTheTopLeftOut) {
    Prize fixed(Item(ResourceType::GOLD), 5, 5, 1);
    Prize zero(Item(ResourceType::GOLD), 0, 1, 1);
    std::set<int> seen;
    // 200 draws over ten possible values, enough under the fixed seed for both ends, 10 and 19, to
    // turn up.
    for (int i = 0; i < 200; ++i) {
        fixed.GenerateQuantityValue();
        zero.GenerateQuantityValue();
        EXPECT_EQ(fixed.Quantity, 5);
        EXPECT_EQ(zero.Quantity, 0);
        Prize range(Item(ResourceType::GOLD), 10, 20, 1);
        range.GenerateQuantityValue();
        seen.insert(range.Quantity);
    }
    EXPECT_EQ(*seen.begin(), 10);
    EXPECT_EQ(*seen.rbegin(), 19);
}

TEST_F(PrizeLotteryTest, TheFiltererKeepsOneCategoryInOrder) {
    PrizeList mixed = Prizes(2);
    // The wolf goes between the two gold prizes, so the result must both drop it and keep the
    // order of the rest.
    mixed.insert(
        mixed.begin() + 1,
        std::make_shared<Prize>(std::make_shared<PrizeItem>(PrizeCategory::WOLF, "Gray Wolf", ""), 1, 1, 1));
    const PrizeList gold = PrizeFilterer::FilterPrizes(mixed, PrizeCategory::RESOURCE);
    ASSERT_EQ(gold.size(), 2u);
    EXPECT_EQ(gold[0], mixed[0]);
    EXPECT_EQ(gold[1], mixed[2]);
}

class PrizeContainerTest : public test::EngineFixture {};

TEST_F(PrizeContainerTest, OpensInOrderAndDoublesAVipPlayersOrbsOfTheFirstTwoDraws) {
    // Makes the player a VIP for the length of this test, which is what doubles the orbs below.
    test::ScopedVipStore store(true);
    auto orbs = std::make_shared<Prize>(Item(ResourceType::BREEDING_ORB), 3, 3, 1);
    auto gold = std::make_shared<Prize>(Item(ResourceType::GOLD), 100, 100, 1);
    auto wolf =
        std::make_shared<Prize>(std::make_shared<PrizeItem>(PrizeCategory::WOLF, "Gray Wolf", ""), 1, 1, 1);
    auto bonusOrbs = std::make_shared<Prize>(Item(ResourceType::EVOLVE_ORB), 4, 4, 100);
    // The second lottery is shown first, so the wolf leads although it is passed after the orbs
    // and gold. The third is null and is passed over, and the fourth comes last. Orbs and gold
    // land at 1 and 2 in either order, which is why their positions are not checked.
    PrizeContainer chest(ChestModelKind::Chest1, ChestType::COMMON,
                         std::make_unique<LuckyDipLottery>(PrizeList{orbs, gold}, 2),
                         std::make_unique<LuckyDipLottery>(PrizeList{wolf}), nullptr,
                         std::make_unique<GeneralLottery>(PrizeList{bonusOrbs}, 1));
    PrizeList shown;
    auto c = chest.ContainerOpened.Subscribe([&](PrizeContainer& sender, const ContainerOpenedArgs& args) {
        EXPECT_EQ(&sender, &chest);
        shown = args.prizes;
    });
    chest.Open();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], wolf);
    EXPECT_EQ(shown[3], bonusOrbs);
    // 3 orbs become 6. Gold is not an orb and stays at 100, and the bonus orbs stay at 4 because
    // they come from the last lottery.
    EXPECT_EQ(orbs->Quantity, 6);
    EXPECT_EQ(gold->Quantity, 100);
    EXPECT_EQ(bonusOrbs->Quantity, 4);
    // The container empties its own list by the time Open returns, so a listener that wants the
    // prizes later must copy them, as shown does.
    EXPECT_TRUE(chest.finalWonPrizes.empty());

    // With no lottery at all the event is still raised, with an empty list, so a listener waiting
    // for it is not left hanging.
    PrizeContainer empty(ChestModelKind::Chest1, ChestType::COMMON, nullptr, nullptr, nullptr, nullptr);
    bool raised = false;
    auto e = empty.ContainerOpened.Subscribe([&](PrizeContainer&, const ContainerOpenedArgs& args) {
        raised = true;
        EXPECT_TRUE(args.prizes.empty());
    });
    empty.Open();
    EXPECT_TRUE(raised);
}

}  // namespace
}  // namespace Kestrune
