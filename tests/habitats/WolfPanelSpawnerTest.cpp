/*
 * Spawns the wolf shop's panels into page grids and follows gold buys, gem unlocks and popup
 * refunds through to their effects. Each test first prepares unlocked kinds and full habitats
 * where it needs them, then calls BuildShop, which creates the spawner with a POPULAR and a COMMON
 * page. Panels are read back out of those grids by kind, and purchases start either from a button
 * click or from a direct call on the spawner. The results are checked in the supplies, the habitat
 * store and the messages recorded by the hub.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "habitats/HabitatSceneFixture.h"
#include "habitats/WolfPanel.h"
#include "habitats/WolfPanelSpawner.h"
#include "platform/PreferenceStores.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/currencies/SupplyAssets.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace Kestrune {
namespace {

constexpr int GRAY = 0;             // Common, 5000 gold, 30 gems
constexpr int BLACK = 2;            // Common, also on the POPULAR page, 35 gems
constexpr int TUNDRA = 4;           // Common, 5000 gold
constexpr int MAJESTIC_DEMON = 25;  // Mighty, a loyalty kind of level 4
constexpr int INFERNO = 51;         // Hero, an event kind

// The constructor registers the panel prefab and empties the supplies but builds no scene, so a
// test can set unlocks and stored wolves before the shop exists.
class WolfPanelSpawnerTest : public test::HabitatSceneFixture {
protected:
    WolfPanelSpawnerTest() {
        // Wires a panel by hand in place of an authored prefab. The name must match the
        // wolfPanelTemplate set in BuildShop, since that string is the link between the spawner
        // and this builder.
        engine::Prefabs::Register("TestWolfPanel", [](engine::GameObject* parent) {
            engine::GameObject* root = engine::CreateObject("Panel", parent);
            auto* panel = root->AddComponent<WolfPanel>();
            panel->background = root->AddComponent<engine::ui::Sprite>();
            // Each button gets a child object of its own, so hiding one leaves its neighbours and
            // the panel as they are. The root pointer is captured by value.
            auto button = [root](const char* name) {
                return engine::CreateObject(name, root)->AddComponent<engine::ui::Button>();
            };
            panel->buyButton = button("Buy");
            panel->chestButton = button("Chest");
            panel->gemUnlockButton = button("GemUnlock");
            panel->costToBuyLabel = engine::CreateObject("Cost", root)->AddComponent<engine::ui::Label>();
            panel->gemUnlockCostLabel = engine::CreateObject("Gems", root)->AddComponent<engine::ui::Label>();
            panel->loyaltyLevelRequired =
                engine::CreateObject("Level", root)->AddComponent<engine::ui::Label>();
            panel->loyaltyLevelContent = engine::CreateObject("Loyalty", root);
            panel->eventWolfContent = engine::CreateObject("Event", root);
            return root;
        });
        // The supplies are reached through static accessors and not through the fixture, so both
        // are set to a known amount before each test.
        SupplyAssets::Gold().Initialize(0);
        SupplyAssets::Gems().Initialize(0);
    }

    // Every owned habitat holds a wolf of another kind, so none takes a new one.
    void FillOwnedHabitats(int owned) {
        // The key stores bought habitats, while three are owned without buying: 3 owned stores 0,
        // and 60 owned stores 57.
        platform::Prefs::Second().SetInt(HabitatModel::BOUGHT_HABITATS_KEY, owned - 3);
        // Habitats are numbered from 0, so with three of them filled the next one added is number
        // 3.
        for (int h = 0; h < owned; ++h)
            for (int i = 0; i < HabitatModel::MAX_WOLVES_PER_HABITAT; ++i) AddWolf(store, h, TUNDRA);
    }

    // Creates the shop, then connects it to the controller and to the gem event before 0.2 seconds
    // of frames run. Tests look for panels after this call.
    void BuildShop() {
        BuildScene([this] {
            engine::GameObject* object = Create("Shop");
            shop = object->AddComponent<WolfPanelSpawner>();
            shop->wolfPanelTemplate = "TestWolfPanel";
            for (WolfCategory category : {WolfCategory::POPULAR, WolfCategory::COMMON}) {
                // The order of the categories fixes the indices used by the tests:
                // wolfCategoryGrids[0] is POPULAR and [1] is COMMON.
                auto* grid = Create("Grid", object)->AddComponent<engine::ui::Grid>();
                shop->wolfCategoryGrids.push_back({category, grid});
            }
        });
        shop->habitatController = controller;
        // Keeping the connection in the fixture holds the subscription open for the rest of the
        // test. The source text of each event is recorded in order.
        connections.push_back(shop->WolfGemUnlocked.Subscribe(
            [this](WolfPanelSpawner&, const GemSpendEventArgs& args) { gemSpends.push_back(args.Source); }));
        RunFor(0.2);
    }

    // Walks the pages in their order, so for a kind shown on both pages index 0 is the POPULAR
    // panel and index 1 the one on its rarity page. Children without a WolfPanel are skipped. A
    // kind with no panel gives an empty list, on which at(0) throws instead of reading past the
    // end.
    std::vector<WolfPanel*> PanelsOf(int kind) {
        std::vector<WolfPanel*> found;
        for (const WolfCategoryGrid& page : shop->wolfCategoryGrids)
            for (engine::Transform* child : page.wolfCategoryGrid->Owner().transform.Children())
                if (auto* panel = child->Owner().GetComponent<WolfPanel>();
                    panel && panel->occupyingCharacterID == kind)
                    found.push_back(panel);
        return found;
    }
    // Reads the button object's own active flag, whatever the state of its parents.
    static bool Shown(const engine::Ref<engine::ui::Button>& button) { return button->Owner().ActiveSelf(); }

    // Not owned here, and null until BuildShop has run.
    WolfPanelSpawner* shop = nullptr;
    std::vector<std::string> gemSpends;
};

// GRAY is unlocked and BLACK is left locked, so one scene shows both forms of a panel.
TEST_F(WolfPanelSpawnerTest, PagesHoldTheirKindsInOrderAndLockedKindsOfferGemsOrTheirNotice) {
    CharacterDataContainer::GetCharacterData(GRAY).SetUnlocked(true);
    AddWolf(store, 0, GRAY);
    BuildShop();
    const auto& popular = shop->wolfCategoryGrids[0].wolfCategoryGrid->Owner().transform.Children();
    std::vector<std::string> names;
    for (engine::Transform* child : popular) names.push_back(child->Owner().Name());
    // The number in each name is the kind, and the sequence 2, 22, 24, 21, 36, 23 is not sorted.
    // Comparing whole vectors therefore checks the page's own order as well as its contents.
    EXPECT_EQ(names, (std::vector<std::string>{"Panel 2", "Panel 22", "Panel 24", "Panel 21", "Panel 36",
                                               "Panel 23"}));
    // One child per Common kind is expected, whether that kind is locked or not.
    EXPECT_EQ(shop->wolfCategoryGrids[1].wolfCategoryGrid->Owner().transform.Children().size(),
              CharacterDataContainer::GetCharacterIDsByRarity(Rarity::Common).size());

    WolfPanel* gray = PanelsOf(GRAY).at(0);
    EXPECT_TRUE(Shown(gray->buyButton));
    EXPECT_FALSE(Shown(gray->chestButton));
    EXPECT_FALSE(Shown(gray->gemUnlockButton));
    EXPECT_EQ(gray->costToBuyLabel->Text(), "5000");
    EXPECT_TRUE(gray->background->gradient);

    WolfPanel* black = PanelsOf(BLACK).at(0);
    EXPECT_FALSE(Shown(black->buyButton));
    EXPECT_TRUE(Shown(black->chestButton));
    EXPECT_TRUE(Shown(black->gemUnlockButton));
    EXPECT_EQ(black->gemUnlockCostLabel->Text(), "35");
    EXPECT_EQ(black->background->spriteName, WolfPanel::LOCKED_SPRITE);
    // No chest is known for any rarity yet, so the chest button has nothing to do.
    EXPECT_TRUE(black->chestButton->onClick.Empty());
}

// Both kinds stay locked. Each must explain itself through exactly one of the two notices, and
// neither may offer the gem shortcut that a locked Common kind such as BLACK has.
TEST_F(WolfPanelSpawnerTest, LockedLoyaltyAndEventKindsShowTheirNoticeAndNoGemUnlock) {
    BuildShop();
    struct Case {
        int kind;
        bool loyaltyNotice, eventNotice;
    };
    for (const Case& c : {Case{MAJESTIC_DEMON, true, false}, Case{INFERNO, false, true}}) {
        SCOPED_TRACE(c.kind);
        // The shop has no HERO page, so this one borrows the COMMON grid. That also lets PanelsOf
        // find the new panels afterwards, because it searches the shop's own grids.
        WolfCategoryGrid page{WolfCategory::HERO, shop->wolfCategoryGrids[1].wolfCategoryGrid};
        WolfPanel* panel = shop->SpawnWolfPanel(CharacterDataContainer::GetCharacterData(c.kind), page);
        // Stops here on a null panel, since the checks below dereference it.
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->loyaltyLevelContent->ActiveSelf(), c.loyaltyNotice);
        EXPECT_EQ(panel->eventWolfContent->ActiveSelf(), c.eventNotice);
        EXPECT_FALSE(Shown(panel->gemUnlockButton));
        EXPECT_FALSE(Shown(panel->buyButton));
        EXPECT_TRUE(Shown(panel->chestButton));
        EXPECT_TRUE(panel->chestButton->onClick.Empty());
    }
    // A loyalty kind names its level and no gem price.
    WolfPanel* demon = PanelsOf(MAJESTIC_DEMON).at(0);
    EXPECT_EQ(demon->loyaltyLevelRequired->Text(), "4");
    EXPECT_EQ(demon->gemUnlockCostLabel->Text(), "");
}

// Buys through the button rather than through BuyWolf, so the click binding is covered too. With
// no wolves stored, the new one goes to habitat 0.
TEST_F(WolfPanelSpawnerTest, GoldBuyPlacesTheWolfThenPays) {
    CharacterDataContainer::GetCharacterData(GRAY).SetUnlocked(true);
    BuildShop();
    SupplyAssets::Gold().Initialize(5000);  // exactly the price is enough
    PanelsOf(GRAY).at(0)->buyButton->Click();
    // 5000 gold minus the price of 5000 leaves 0.
    EXPECT_EQ(SupplyAssets::Gold().Amount(), 0);
    EXPECT_TRUE(Model().IsWolfBeingAdded(0));
    EXPECT_EQ(hub->infos.back(), "InfoLabel_WolfAdded");
    EXPECT_EQ(wolvesAdded, std::vector<int>{GRAY});
}

// Pairs a number of full habitats with the message the refused buyer must see.
struct FullHabitatsCase {
    int owned;
    const char* toast;
};

// Names the cases in the test list by the habitats owned.
void PrintTo(const FullHabitatsCase& c, std::ostream* out) {
    *out << c.owned << " habitats";
}

// Adds the parameter to the shop fixture, so both habitat counts run through the same test body.
class WolfPanelSpawnerFullTest : public WolfPanelSpawnerTest,
                                 public ::testing::WithParamInterface<FullHabitatsCase> {};

TEST_P(WolfPanelSpawnerFullTest, GoldBuyWithEveryHabitatFullPaysNothingAndNamesTheReason) {
    CharacterDataContainer::GetCharacterData(GRAY).SetUnlocked(true);
    FillOwnedHabitats(GetParam().owned);
    BuildShop();
    // Confirms that the stored count was read as intended; otherwise the message could come from a
    // different situation than the case names.
    ASSERT_EQ(controller->GetNumOwnedHabitats(), GetParam().owned);
    // 9000 is more than the price of 5000, so gold cannot be the reason for the refusal. A payment
    // taken by mistake would leave 4000.
    SupplyAssets::Gold().Initialize(9000);
    EXPECT_FALSE(shop->BuyWolf(CharacterDataContainer::GetCharacterData(GRAY), 0, std::nullopt));
    EXPECT_EQ(SupplyAssets::Gold().Amount(), 9000);
    EXPECT_EQ(hub->infos.back(), GetParam().toast);
}

// With 3 habitats the player can still get more and is told so; at 60 there are none left to get,
// which needs another message.
INSTANTIATE_TEST_SUITE_P(BelowAndAtTheLimit, WolfPanelSpawnerFullTest,
                         ::testing::Values(FullHabitatsCase{3,
                                                            "InfoLabel_NeedMoreHabitats HABITATLEVEL=Common"},
                                           FullHabitatsCase{60, "InfoLabel_OutOfHabitats"}),
                         [](const ::testing::TestParamInfo<FullHabitatsCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them unique, which gives Own3Habitats and
                             // Own60Habitats.
                             return "Own" + std::to_string(info.param.owned) + "Habitats";
                         });

// Unlocking with gems also places a wolf. As the three habitats are full, the unlock has to bring
// a habitat of its own.
TEST_F(WolfPanelSpawnerTest, GemUnlockWithEveryHabitatFullAddsAHabitatUnlocksAndRefreshesBothPanels) {
    FillOwnedHabitats(3);
    BuildShop();
    SupplyAssets::Gems().Initialize(100);
    ASSERT_EQ(PanelsOf(BLACK).size(), 2u);  // POPULAR and its rarity page
    // Clicks the panel on the rarity page, so the POPULAR panel can change only by hearing of the
    // unlock and not by its own click.
    PanelsOf(BLACK).at(1)->gemUnlockButton->Click();

    EXPECT_EQ(controller->GetNumOwnedHabitats(), 4);
    // The three old habitats are 0 to 2, so the added one is 3.
    EXPECT_EQ(store.GetCharacterTypeInHabitat(3), BLACK);
    // 100 gems minus the price of 35.
    EXPECT_EQ(SupplyAssets::Gems().Amount(), 65);
    EXPECT_TRUE(CharacterDataContainer::GetCharacterData(BLACK).Unlocked());
    // The source ends in the kind's number, here BLACK as 2.
    EXPECT_EQ(gemSpends, std::vector<std::string>{"WolfGemUnlocked:2"});
    EXPECT_EQ(hub->infos.back(), "InfoLabel_HorseUnlocked HORSENAME=Black Wolf");
    for (WolfPanel* panel : PanelsOf(BLACK)) {
        EXPECT_TRUE(Shown(panel->buyButton));
        EXPECT_FALSE(Shown(panel->gemUnlockButton));
        EXPECT_FALSE(Shown(panel->chestButton));
        EXPECT_EQ(panel->costToBuyLabel->Text(), "5000");
        // A second unlock event binds nothing twice.
        CharacterDataContainer::GetCharacterData(BLACK).SetUnlocked(true);
        EXPECT_EQ(panel->buyButton->onClick.Count(), 1u);
    }
}

// 34 gems are one short of 35. The offer carries the full price of 35 and not the single missing
// gem.
TEST_F(WolfPanelSpawnerTest, GemUnlockShortOfGemsOpensTheOfferAndChangesNothing) {
    BuildShop();
    SupplyAssets::Gems().Initialize(34);
    shop->UnlockWolf(BLACK);
    EXPECT_EQ(hub->gemOffers, std::vector<int>{35});
    EXPECT_EQ(SupplyAssets::Gems().Amount(), 34);
    EXPECT_FALSE(CharacterDataContainer::GetCharacterData(BLACK).Unlocked());
    EXPECT_TRUE(gemSpends.empty());
}

// The refund has to follow what the popup really took, not what was missing when it opened.
TEST_F(WolfPanelSpawnerTest, PopupRefundReturnsWhatThePopupTookWhenGoldChangedMeanwhile) {
    CharacterDataContainer::GetCharacterData(GRAY).SetUnlocked(true);
    FillOwnedHabitats(3);
    BuildShop();
    SupplyAssets::Gold().Initialize(1000);
    EXPECT_FALSE(shop->BuyWolf(CharacterDataContainer::GetCharacterData(GRAY), 0, std::nullopt));
    // The habitats are full as well, yet the missing gold is reported first. The dialog must be
    // open, because its action is called below.
    ASSERT_EQ(hub->dialogs, std::vector<std::string>{"DialogueBody_NeedMoreGoldWolf 5000"});

    // Gold is earned while the popup is open; then the popup takes all gold and the gems missing.
    SupplyAssets::Gold().AddSupply(1400, true);
    // Gold now stands at 1000 + 1400 = 2400.
    SupplyAssets::Gems().Initialize(100);
    const int goldTaken = SupplyAssets::Gold().Amount();
    // One gem covers 120 gold, rounded up: 5000 - 2400 = 2600 missing, and (2600 + 119) / 120
    // gives 22. Worked out from the first 1000 gold it would be 34.
    const int gemsTaken = (5000 - goldTaken + 119) / 120;
    ASSERT_TRUE(SupplyAssets::Gold().UseSupply(goldTaken));
    ASSERT_TRUE(SupplyAssets::Gems().UseSupply(gemsTaken));
    hub->dialogAction();  // no habitat takes the wolf

    // The popup left 0 gold and 78 gems, so the refund is 2400 gold and 22 gems.
    EXPECT_EQ(SupplyAssets::Gold().Amount(), 2400);
    EXPECT_EQ(SupplyAssets::Gems().Amount(), 100);
    EXPECT_EQ(hub->infos.back(), "InfoLabel_NeedMoreHabitats HABITATLEVEL=Common");
}

TEST_F(WolfPanelSpawnerTest, OnlyABredChildBoughtThroughThePopupIsAnnounced) {
    CharacterDataContainer::GetCharacterData(GRAY).SetUnlocked(true);
    BuildShop();
    int announced = 0;
    connections.push_back(shop->BredWolfBoughtViaPopup.Subscribe([&] { ++announced; }));
    CharacterData& gray = CharacterDataContainer::GetCharacterData(GRAY);
    // An empty personality stands for an ordinary shop wolf, and a given one for a bred child.
    // Gold is still 0 here, so this path does not ask for the price again.
    shop->AddWolfFromSpendGemsPopup(gray, 0, 0, std::nullopt);
    EXPECT_EQ(announced, 0);
    shop->AddWolfFromSpendGemsPopup(gray, 0, 0, Personality::Alpha);
    EXPECT_EQ(announced, 1);
}

}  // namespace
}  // namespace Kestrune
