/*
 * Starts the real main scene with faked outside services and checks the shop's chest panels with
 * ads off and on. Settings and the stored ad counter have to be in place before StartMainScene,
 * since the panels are built from them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIInput.h"
#include "game/MainSceneFixture.h"
#include "habitats/IShopNavigator.h"
#include "platform/PreferenceStores.h"
#include "progression/chests/ChestPanel.h"
#include "progression/chests/ChestPanelSpawner.h"
#include "services/ads/AdMobManager.h"
#include "wolves/roster/CharacterManager.h"

using namespace Kestrune;

namespace {

class AdsInTheMainSceneTest : public test::MainSceneFixture {
protected:
    // The manager is one instance for the whole process, so its cached characters are cleared on
    // both sides of a test.
    AdsInTheMainSceneTest() { CharacterManager::Instance().ClearCachedCharacterData(); }
    ~AdsInTheMainSceneTest() override { CharacterManager::Instance().ClearCachedCharacterData(); }

    // Passing true also finds the spawner while the shop is closed and its objects are switched
    // off.
    ChestPanelSpawner* Shop() { return engine.FindObjectOfType<ChestPanelSpawner>(true); }
    // Joins the names in panel order, so one string comparison checks both which chests exist and
    // how they are sorted.
    static std::string Names(const ChestPanelSpawner& spawner) {
        std::string names;
        for (const auto& panel : spawner.Panels())
            names += (names.empty() ? "" : " ") + panel->Owner().Name();
        return names;
    }
};

TEST_F(AdsInTheMainSceneTest, NothingPublishedMeansNoBonusChestAndNoAdNetwork) {
    ASSERT_TRUE(StartMainScene());
    EXPECT_FALSE(Ads::AdMobManager::adsEnabled);
    EXPECT_EQ(Names(*Shop()), "HERO RARE MIGHTY ENDANGERED COMMON");
    EXPECT_TRUE(outside.ads.Requests().empty());
    EXPECT_FALSE(Ads::AdMobManager::OffersGemPopupAd(1));
}

TEST_F(AdsInTheMainSceneTest, TheBonusChestComesFirstAndItsThirdWatchedAdGivesTheChest) {
    outside.PublishAdsOn();
    outside.config.Publish("AdsRequiredForGachaChest", "3");
    // One ad counts as already watched, so the label starts at 1/3 and two more ads complete the
    // three.
    Second().SetInt(ChestPanelSpawner::AD_COUNTER_KEY, 1);
    ASSERT_TRUE(StartMainScene());
    ChestPanelSpawner* shop = Shop();
    EXPECT_EQ(Names(*shop), "REWARDEDVIDEOS_CHEST HERO RARE MIGHTY ENDANGERED COMMON");
    std::vector<std::string> bought;
    auto connection = shop->ChestBought.Subscribe(
        [&](ChestPanelSpawner&, const GemSpendEventArgs& args) { bought.push_back(args.Source); });
    ChestPanel& bonus = *shop->Panels().front().Get();
    EXPECT_EQ(bonus.gemCostLabel->Text(), "1/3");
    engine::Service<IShopNavigator>::Find()->OpenShopAtTab(IShopNavigator::CHEST_TAB);
    RunFor(1);
    // The first ad raises the counter from 1 to 2. The second reaches the required 3, which gives
    // the chest and sets the counter back to 0.
    for (const char* shown : {"2/3", "0/3"}) {
        // The panel's buy button ignores presses for 4 s after one.
        RunFor(4);
        ASSERT_TRUE(bonus.buyChestButton->IsEnabled());
        ASSERT_TRUE(engine::ui::UIInput::TapPath(
            "UI Root/Screens/Shop/Tabs/Chests/Scroll/Grid/REWARDEDVIDEOS_CHEST/Buy"));
        RunFor(2);
        EXPECT_EQ(bonus.gemCostLabel->Text(), shown);
    }
    EXPECT_EQ(bought, (std::vector<std::string>{"ChestBought:REWARDEDVIDEOS_CHEST"}));
    // The fallback of -1 tells a stored zero from a key that was removed.
    EXPECT_EQ(Second().GetInt(ChestPanelSpawner::AD_COUNTER_KEY, -1), 0);
    EXPECT_EQ(outside.ads.AdsShown(), 2);
}

}  // namespace
