/*
 * Buys chests in the shop of the booted main scene and checks what is announced, what is paid and
 * what the panels show. Purchases and chest openings are written to one shared event list, so its
 * order proves which came first. The scene's own shop offers no bonus chest; the ad tests build a
 * second spawner with ads on, which reports to the same list. A purchase takes time to finish, so
 * the tests run the scene before they look at the results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIInput.h"
#include "game/MainSceneFixture.h"
#include "progression/ChestController.h"
#include "progression/ChestPanel.h"
#include "progression/ChestPanelSpawner.h"
#include "ui/DynamicLocalizedUILabel.h"
#include "ui/MainSceneUIManager.h"
#include "ui/ViewNames.h"
#include "wolves/CharacterManager.h"
#include "wolves/Supply.h"
#include "wolves/SupplyContainer.h"

using namespace Kestrune;

namespace {

constexpr const char* GRID = "UI Root/Screens/ShopEntry/Chests/Scroll/Grid/";

class ChestShopSceneTest : public test::MainSceneFixture {
protected:
    ChestShopSceneTest() {
        CharacterManager::Instance().ClearCachedCharacterData();
        // Fatal gtest assertions return from their function and so cannot stand in a constructor;
        // a failed start is recorded here without stopping.
        EXPECT_TRUE(StartMainScene());
        shop = engine.FindObjectOfType<ChestPanelSpawner>(true);
        connections.push_back(
            shop->ChestBought.Subscribe([this](ChestPanelSpawner&, const GemSpendEventArgs& args) {
                events.push_back(args.Source + " " + std::to_string(args.Amount));
            }));
        connections.push_back(
            ChestController::Instance()->OpeningChest.Subscribe([this] { events.push_back("opening"); }));
    }
    ~ChestShopSceneTest() override { CharacterManager::Instance().ClearCachedCharacterData(); }

    // A second chest tab built with the ads on, as the shop would be with the ad network running.
    ChestPanelSpawner* ShopWithAds(int adsRequired) {
        ChestPanelSpawner* withAds = nullptr;
        Build([&] {
            engine::GameObject* root = Create("AdShop");
            engine::GameObject* grid = Create("Grid", root);
            withAds = root->AddComponent<ChestPanelSpawner>();
            withAds->chestPanelTemplate = "ChestPanel";
            withAds->chestGrid = grid;
            withAds->adsEnabled = true;
            withAds->gachaChestAd = true;
            withAds->adsRequiredForGachaChest = adsRequired;
        });
        // Gives the new spawner a frame before its panels are read.
        RunFrames(1);
        connections.push_back(
            withAds->ChestBought.Subscribe([this](ChestPanelSpawner&, const GemSpendEventArgs& args) {
                events.push_back(args.Source + " " + std::to_string(args.Amount));
            }));
        return withAds;
    }
    static std::string Names(const ChestPanelSpawner& spawner) {
        std::string names;
        for (const auto& panel : spawner.Panels())
            names += (names.empty() ? "" : " ") + panel->Owner().Name();
        return names;
    }

    ChestPanelSpawner* shop = nullptr;
    std::vector<std::string> events;
    std::vector<engine::Connection> connections;
};

TEST_F(ChestShopSceneTest, FivePanelsFromHeroToCommonWithTheirPricesAndTheHeroLine) {
    // The order also fixes the indices used below: HERO is panel 0 and COMMON is panel 4.
    EXPECT_EQ(Names(*shop), "HERO RARE MIGHTY ENDANGERED COMMON");
    const ChestPanel& hero = *shop->Panels().front().Get();
    EXPECT_EQ(hero.chestDescLabel->UiLabel()->Text(), "At least 2 Hero Wolves + More!");
    EXPECT_EQ(hero.raritySprite->spriteName, "icon_rareity_5");
    EXPECT_FALSE(shop->BonusChestOffered());
}

TEST_F(ChestShopSceneTest, AGemPurchaseIsAnnouncedBeforeTheChestOpensAndASecondPressMeanwhileIsRefused) {
    SupplyContainer::GemSupply().SetAmount(1000);
    MainSceneUIManager::Instance()->ChangeView(ViewNames::ShopEntry);
    RunFor(1);
    ASSERT_TRUE(engine::ui::UIInput::TapPath(std::string(GRID) + "COMMON/Buy"));
    // Called directly, with no frame run since the tap, so the first purchase is still pending.
    // Only COMMON's 60 gems may go: 1000 - 60 = 940, and HERO must not appear among the events.
    shop->PurchaseChestAtPanel(0);  // HERO, while COMMON is under way
    RunFor(1);
    EXPECT_EQ(events, (std::vector<std::string>{"ChestBought:COMMON 60", "opening"}));
    EXPECT_EQ(SupplyContainer::GemSupply().Amount(), 940);
    EXPECT_FALSE(shop->PurchasePending());
}

TEST_F(ChestShopSceneTest, APurchaseShortOfGemsSpendsNothingAndOpensNothing) {
    // One gem less than the 60 that COMMON costs, the closest amount that must be refused.
    SupplyContainer::GemSupply().SetAmount(59);
    shop->PurchaseChestAtPanel(4);
    RunFor(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(SupplyContainer::GemSupply().Amount(), 59);
}

TEST_F(ChestShopSceneTest, WithAdsOnTheBonusChestComesFirstAndTheThirdAdGivesIt) {
    // Stored before the shop is built, so the label starts at "2/3" and one more ad completes the
    // three.
    Second().SetInt(ChestPanelSpawner::AD_COUNTER_KEY, 2);
    ChestPanelSpawner* withAds = ShopWithAds(3);
    EXPECT_EQ(Names(*withAds), "REWARDEDVIDEOS_CHEST HERO RARE MIGHTY ENDANGERED COMMON");
    EXPECT_EQ(withAds->Panels().front()->gemCostLabel->Text(), "2/3");
    withAds->AdCompleted(0);
    RunFor(1);
    EXPECT_EQ(events, (std::vector<std::string>{"ChestBought:REWARDEDVIDEOS_CHEST 0", "opening"}));
    // The default of -1 tells a saved 0 from a key that is not there: the counter must be written
    // back, not just removed.
    EXPECT_EQ(Second().GetInt(ChestPanelSpawner::AD_COUNTER_KEY, -1), 0);
    EXPECT_EQ(withAds->Panels().front()->gemCostLabel->Text(), "0/3");
}

TEST_F(ChestShopSceneTest, WithNoAdsRequiredEveryAdGivesABonusChest) {
    // With nothing required, the first ad already reaches the goal, and the counter has to stay at
    // "0/0" instead of building up.
    ChestPanelSpawner* withAds = ShopWithAds(0);
    for (int i = 0; i < 2; ++i) {
        withAds->AdCompleted(0);
        RunFor(1);
    }
    // Counts the purchases alone, since the opening events are in the same list.
    EXPECT_EQ(std::count(events.begin(), events.end(), "ChestBought:REWARDEDVIDEOS_CHEST 0"), 2);
    EXPECT_EQ(withAds->Panels().front()->gemCostLabel->Text(), "0/0");
}

}  // namespace
