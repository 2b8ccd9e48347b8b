/*
 * Tests the catalogue tab from the first show to the chest button. Cards are built on the first
 * show, and the detail panel is filled by a delayed selection, so tests run the clock before
 * reading it or pressing its button. The shop is reached through a service, which RecordingShop
 * fills for one test and another leaves empty.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "habitats/CatalogueFixture.h"
#include "habitats/IShopNavigator.h"
#include "support/LogCapture.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace Kestrune {
namespace {

using CharacterInfoTabTest = test::CatalogueFixture;

// Kinds 71, 101, 102 and 104 are left out, and the count of 42 is taken from both the map and the
// grid, so a card missing from either shows up.
TEST_F(CharacterInfoTabTest, EveryKindButTheQuestWolvesGetsOneCard) {
    BuildCatalogue()->Show();
    EXPECT_EQ(tab->CharInfoCardsByCharID.size(), 42u);
    EXPECT_EQ(tab->characterContentGrid->Owner().transform.Children().size(), 42u);
    for (int quest : {71, 101, 102, 104}) EXPECT_EQ(Card(quest), nullptr) << quest;
    ASSERT_NE(Card(62), nullptr);
    EXPECT_EQ(Card(62)->Owner().Name(), "Card 62");
    // A second show builds nothing more.
    tab->Show();
    EXPECT_EQ(tab->characterContentGrid->Owner().transform.Children().size(), 42u);
}

TEST_F(CharacterInfoTabTest, ScreensNarrowerThanSixteenByNineTakeTheFourByThreeColumns) {
    struct Case {
        int width, height, columns;
    };
    // The ratios are 1.33, 1.6, 1.78 and 2.22, so the first two take 4 columns and the others 6.
    for (const Case& c : {Case{1024, 768, 4}, Case{1280, 800, 4}, Case{1280, 720, 6}, Case{2400, 1080, 6}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Screen::SetResolution(c.width, c.height);
        // A new catalogue per case makes the first show happen at that resolution; tab then means
        // the newest one.
        BuildCatalogue()->Show();
        EXPECT_EQ(tab->characterContentGrid->maxPerLine, c.columns);
    }
    // The switch lies a little under 16:9 (about 1.78): 1.7 already gets six columns and 1.69
    // still gets four.
    EXPECT_EQ(tab->ColumnsForAspect(1.7f), 6);
    EXPECT_EQ(tab->ColumnsForAspect(1.69f), 4);
}

TEST_F(CharacterInfoTabTest, FirstShowDisplaysKindZeroAQuarterSecondLater) {
    BuildCatalogue()->Show();
    // The two waits stand either side of the quarter second: nothing is selected at 0.2, kind 0 is
    // at 0.3.
    RunFor(0.2);
    EXPECT_FALSE(On(Card(0)->cardSelectedSprite));
    EXPECT_EQ(detail->characterNameLabel->UiLabel()->Text(), "");
    RunFor(0.1);
    EXPECT_TRUE(On(Card(0)->cardSelectedSprite));
    EXPECT_EQ(detail->characterNameLabel->UiLabel()->Text(), "Gray Wolf");

    // Picking another card moves the mark, and the selection survives a later show.
    Card(22)->button->Click();
    EXPECT_FALSE(On(Card(0)->cardSelectedSprite));
    EXPECT_TRUE(On(Card(22)->cardSelectedSprite));
    tab->Show();
    // Long enough for a delayed selection of kind 0 to have replaced 22, had the second show
    // started one.
    RunFor(0.3);
    EXPECT_EQ(tab->currentlySelectedCharacter->ID(), 22);
    EXPECT_EQ(detail->characterNameLabel->UiLabel()->Text(), "Moonstone Wolf");
}

TEST_F(CharacterInfoTabTest, KindUnlockedWhileClosedIsUngreyedAtTheNextRefresh) {
    tab = BuildCatalogue();
    tab->UpdateCharacterInfoCards();  // before the first show there are no cards to refresh
    EXPECT_TRUE(tab->CharInfoCardsByCharID.empty());
    tab->Show();
    EXPECT_TRUE(On(Card(1)->greyForegroundSprite));
    CharacterDataContainer::GetCharacterData(1).SetUnlocked(true);
    // Unlocking changes the record alone; the card stays grey until UpdateCharacterInfoCards reads
    // it again.
    EXPECT_TRUE(On(Card(1)->greyForegroundSprite));
    tab->UpdateCharacterInfoCards();
    EXPECT_FALSE(On(Card(1)->greyForegroundSprite));
}

// The shop as the glossary reaches it: records where it was asked to go.
class RecordingShop : public IShopNavigator {
public:
    // The object is the registered shop for just its own lifetime, so a test that declares none
    // finds no shop left over.
    RecordingShop() { engine::Service<IShopNavigator>::Register(this); }
    ~RecordingShop() override { engine::Service<IShopNavigator>::Reset(); }
    void OpenShopAtTab(int tabIndex) override { tabs.push_back(tabIndex); }
    void OpenChestShopForRarity(Rarity rarity) override { rarities.push_back(rarity); }
    std::optional<ChestType> ChestForRarity(Rarity) const override { return std::nullopt; }

    std::vector<int> tabs;
    std::vector<Rarity> rarities;
};

TEST_F(CharacterInfoTabTest, FindInChestOpensTheChestOfTheKindsRarityAndIgnoresPressesWithinTwoSeconds) {
    RecordingShop shop;
    BuildCatalogue()->Show();
    RunFor(0.3);
    const Rarity rarity = CharacterDataContainer::GetCharacterData(0).Rarity();
    detail->findInChestButton->Click();
    EXPECT_EQ(shop.rarities, std::vector<Rarity>{rarity});
    // The second press comes 1.9 seconds after the first and is dropped. The third comes at 2.1
    // and counts, though it is 0.2 after the dropped one, so an ignored press does not restart the
    // wait.
    RunFor(1.9);
    detail->findInChestButton->Click();
    EXPECT_EQ(shop.rarities.size(), 1u);
    RunFor(0.2);
    detail->findInChestButton->Click();
    EXPECT_EQ(shop.rarities, (std::vector<Rarity>{rarity, rarity}));
    EXPECT_TRUE(shop.tabs.empty());
}

TEST_F(CharacterInfoTabTest, FindInChestWithoutAShopSaysSoAndGoesNowhere) {
    BuildCatalogue()->Show();
    RunFor(0.3);
    ::test::LogCapture log;
    detail->findInChestButton->Click();
    bool said = false;
    for (const auto& line : log.Lines()) said = said || line.text == "Find in chest: this scene has no shop";
    EXPECT_TRUE(said);
}

}  // namespace
}  // namespace Kestrune
