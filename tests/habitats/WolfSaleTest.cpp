/*
 * Sells wolves out of a habitat store and checks who may go, what is paid and how the others are
 * renumbered. WolfSale gets the hub and the store directly, while the quests reach it as a
 * registered service. One test runs refusals from a table, each with a fresh store and hub; the
 * other follows one completed sale.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "habitats/HabitatTestSupport.h"
#include "habitats/IQuestWolfUse.h"
#include "habitats/WolfSale.h"
#include "support/LogCapture.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {
namespace {

constexpr int TIMBER_WOLF = 12;  // 12000 gold to buy

// Quests that hold the wolves they are told to and count the renumberings.
class HeldByQuests final : public IQuestWolfUse {
public:
    // Registered for exactly as long as the fixture lives, so no test leaves a dangling service
    // behind.
    HeldByQuests() { engine::Service<IQuestWolfUse>::Register(this); }
    ~HeldByQuests() override { engine::Service<IQuestWolfUse>::Unregister(this); }
    // Compares addresses, so an equal ID is not enough. With nothing held the pointer is null and
    // matches no wolf.
    bool ProgressQuestsUseChar(const CharacterEntity& wolf) const override { return &wolf == held.get(); }
    bool DailyQuestsUseChar(const CharacterEntity&) const override { return false; }
    void ReplaceCharacterInQuests(const CharacterEntity&, const std::shared_ptr<CharacterEntity>&) override {}
    void WolvesRenumbered() override { ++renumbered; }

    std::shared_ptr<CharacterEntity> held;
    int renumbered = 0;
};

class WolfSaleTest : public ::testing::Test, public test::HabitatStoreFixture {
protected:
    test::FakeHabitatHub hub;
    CharacterManager store;
    HeldByQuests quests;
    ::test::LogCapture log;
};

TEST_F(WolfSaleTest, TheLastWolfAMissingOneAndAQuestsWolfStayAndNothingChanges) {
    struct Case {
        const char* name;
        int wolves;  // in habitat 0
        bool questHoldsFirst;
        CharEntityID asked;
        // Empty when the wolf may be sold.
        std::optional<std::string> refusal;
    };
    // The second case breaks two rules at once and shows that the last-wolf rule is answered
    // before the quest rule. With two wolves the slots are 0 and 1, so slot 2 is the first empty
    // one.
    const Case cases[] = {
        {"last wolf", 1, false, CharEntityID(0, 0), "InfoLabel_CantSellWolf"},
        {"last wolf, even on a quest", 1, true, CharEntityID(0, 0), "InfoLabel_CantSellWolf"},
        {"no wolf there", 2, false, CharEntityID(0, 2), "InfoLabel_NoWolfInHabitat"},
        {"held by a quest", 2, true, CharEntityID(0, 0), "InfoLabel_WolfOnQuest"},
        {"free to go", 2, true, CharEntityID(0, 1), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case stored, so its wolves do not count towards this case's
        // last-wolf rule.
        platform::Prefs::ResetInMemory();
        CharacterManager wolves;
        for (int i = 0; i < c.wolves; ++i) AddWolf(wolves, 0, TIMBER_WOLF);
        quests.held = c.questHoldsFirst ? wolves.GetCharacter(CharEntityID(0, 0)) : nullptr;
        test::FakeHabitatHub seller;
        WolfSale sale(seller, wolves);
        const auto refusal = sale.Refusal(c.asked);
        // Both sides become optional strings, so an expected absence compares equal to an actual
        // one.
        EXPECT_EQ(refusal ? std::optional<std::string>(*refusal) : std::nullopt, c.refusal);
        // The wolf that is free to go stops here: selling it would change the counts that the
        // checks below expect untouched.
        if (!c.refusal) continue;
        EXPECT_FALSE(sale.Sell(c.asked));
        EXPECT_EQ(seller.infos, std::vector<std::string>{*c.refusal});
        EXPECT_EQ(seller.gold, 0);
        EXPECT_EQ(wolves.GetNumberOfCharacters(), c.wolves);
    }
    EXPECT_EQ(quests.renumbered, 0);
    EXPECT_TRUE(log.HasSubstring("Wolf is on a quest and is not sold"));
}

TEST_F(WolfSaleTest, ASoldWolfPaysItsPriceLeavesAndTheQuestsRenumber) {
    AddWolf(store, 0, TIMBER_WOLF);
    auto sold = AddWolf(store, 1, TIMBER_WOLF);
    // Stands behind the sold wolf in habitat 1, at slot 1, and must move up when slot 0 is
    // emptied.
    auto next = AddWolf(store, 1, TIMBER_WOLF);
    EXPECT_EQ(WolfSale::Price(*sold), sold->characterData().SellPrice());
    // 12000 / 5 = 2400.
    EXPECT_EQ(WolfSale::Price(*sold), 2400);  // a fifth of what it cost

    EXPECT_TRUE(WolfSale(hub, store).Sell(CharEntityID(1, 0)));
    EXPECT_EQ(hub.gold, 2400);
    EXPECT_TRUE(hub.infos.empty());
    EXPECT_EQ(store.GetCharactersInHabitat(1).size(), 1u);
    // The wolf's own ID changed from (1, 1) to (1, 0), so an ID kept from before the sale no
    // longer names it.
    EXPECT_EQ(*next->ID(), CharEntityID(1, 0));
    EXPECT_EQ(quests.renumbered, 1);
}

}  // namespace
}  // namespace Kestrune
