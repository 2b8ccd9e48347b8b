/*
 * Checks how the card bank and the second preference store work together: counts load when a bank
 * is constructed, and changes are written back under the ability's name. The tests therefore
 * prepare the store first, build a bank, and then look at both sides.
 */
#include <gtest/gtest.h>

#include <limits>

#include "abilities/AbilityCardBank.h"
#include "platform/PreferenceStores.h"
#include "support/LogCapture.h"

namespace Kestrune {
namespace {

class AbilityCardBankTest : public ::testing::Test {
protected:
    // Gives each test an empty in-memory store, so keys written by one cannot reach the next.
    void SetUp() override { platform::Prefs::ResetInMemory(); }
    static platform::SecondStore& Second() { return platform::Prefs::Second(); }
};

TEST_F(AbilityCardBankTest, LoadsSavedCountsByAbilityName) {
    Second().SetInt("ThunderBlast", 4);
    Second().SetInt("LeaderHowl", 1);
    AbilityCardBank bank;
    EXPECT_EQ(bank.abilityCards().size(), 16u);
    EXPECT_EQ(bank.GetNumberOfAbilityCards(Abilities::ThunderBlast), 4);
    EXPECT_EQ(bank.GetNumberOfAbilityCards(Abilities::LeaderHowl), 1);
    EXPECT_EQ(bank.GetNumberOfAbilityCards(Abilities::Heal), 0);
    // -1 marks an ability that uses no cards, as opposed to 0 for one whose cards are merely
    // absent.
    EXPECT_EQ(bank.GetNumberOfAbilityCards(Abilities::ClawAttack), -1);
    EXPECT_FALSE(AbilityCardBank::DoesAbilityUseCards(Abilities::ClawAttack));
    EXPECT_TRUE(AbilityCardBank::DoesAbilityUseCards(Abilities::Poison));
}

TEST_F(AbilityCardBankTest, BaseCardsOnlyForKeysNeverWritten) {
    {
        AbilityCardBank bank;
        bank.AddBaseAbilityCards();
        EXPECT_EQ(bank.GetNumberOfAbilityCards(Abilities::ThunderRay), 2);
        EXPECT_EQ(bank.GetNumberOfAbilityCards(Abilities::EarthBlast), 2);
        EXPECT_EQ(Second().GetInt("ThunderRay"), 2);
        EXPECT_EQ(Second().GetInt("EarthBlast"), 2);
        // The first call wrote the keys, so a second one must not raise 2 to 4.
        bank.AddBaseAbilityCards();
        EXPECT_EQ(bank.GetNumberOfAbilityCards(Abilities::ThunderRay), 2);
    }
    platform::Prefs::ResetInMemory();
    AbilityCardBank bank;
    // One card is enough to mark the key as written: ThunderRay stays at 1 while the untouched
    // EarthBlast gets its 2.
    bank.AddCard(Abilities::ThunderRay, 1);  // won from a chest before the tutorial ended
    bank.AddBaseAbilityCards();
    EXPECT_EQ(bank.GetNumberOfAbilityCards(Abilities::ThunderRay), 1);
    EXPECT_EQ(bank.GetNumberOfAbilityCards(Abilities::EarthBlast), 2);

    // A key spent down to 0 still counts as written.
    platform::Prefs::ResetInMemory();
    Second().SetInt("EarthBlast", 0);
    AbilityCardBank spent;
    spent.AddBaseAbilityCards();
    EXPECT_EQ(spent.GetNumberOfAbilityCards(Abilities::EarthBlast), 0);
    EXPECT_EQ(spent.GetNumberOfAbilityCards(Abilities::ThunderRay), 2);
}

TEST_F(AbilityCardBankTest, CountsNeverGoBelowZero) {
    test::LogCapture log;
    AbilityCardBank bank;
    bank.AddCard(Abilities::Heal, 3);
    // A negative amount is refused as a whole and logged, not clamped: the count stays 3 and does
    // not drop to 0.
    bank.AddCard(Abilities::Heal, -5);
    EXPECT_EQ(bank.GetNumberOfAbilityCards(Abilities::Heal), 3);
    EXPECT_TRUE(log.Has("Refused to add -5 cards of Heal"));

    bank.RemoveCard(Abilities::Shield);
    EXPECT_EQ(bank.GetNumberOfAbilityCards(Abilities::Shield), 0);
    // This matters for the base cards, which go only to keys that were never written.
    EXPECT_TRUE(Second().HasKey("Shield")) << "a removal at 0 still writes the key";
    bank.RemoveCard(Abilities::Heal);
    EXPECT_EQ(Second().GetInt("Heal"), 2);

    bank.AddCard(Abilities::ClawAttack, 2);
    bank.RemoveCard(Abilities::ClawAttack);
    // Neither adding nor removing may create a key for an ability without cards.
    EXPECT_FALSE(Second().HasKey("ClawAttack"));

    Second().SetInt("Poison", -4);
    // A new bank is needed to see the stored -4, which it loads as 0; the older bank read its
    // counts earlier.
    AbilityCardBank loaded;
    EXPECT_EQ(loaded.GetNumberOfAbilityCards(Abilities::Poison), 0);

    bank.AddCard(Abilities::Poison, std::numeric_limits<int>::max());
    // Adding 10 at the largest int must stay there instead of wrapping to a negative count.
    bank.AddCard(Abilities::Poison, 10);
    EXPECT_EQ(bank.GetNumberOfAbilityCards(Abilities::Poison), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace Kestrune
