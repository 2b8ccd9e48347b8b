/*
 * Runs the shop's chest tab in the started main scene and checks the panels, gem purchases,
 * scrolling to a chest, the contents popup and the ad-funded bonus chest. The fixture subscribes
 * to the purchase and opening signals and writes both into one list of strings, so a test can
 * check their order as well as their number. The bonus chest depends on remote config and the ad
 * switch, so its tests build a second spawner after setting these, and its purchases go into the
 * same list. Steps that take time are driven by running the scene for a set span, so the waits
 * between checks are part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIInput.h"
#include "game/MainSceneFixture.h"
#include "habitats/IShopNavigator.h"
#include "habitats/WolfPanel.h"
#include "habitats/WolfPanelSpawner.h"
#include "progression/chests/ChestContentPopup.h"
#include "progression/chests/ChestContentSpawner.h"
#include "progression/chests/ChestController.h"
#include "progression/chests/ChestInteractible.h"
#include "progression/chests/ChestPanel.h"
#include "progression/chests/ChestPanelSpawner.h"
#include "progression/chests/ChestPrizeData.h"
#include "progression/chests/PrizeResource.h"
#include "progression/shop/ShopMainMenuUIParent.h"
#include "progression/shop/ShopView.h"
#include "services/ads/AdMobButton.h"
#include "services/ads/AdMobManager.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/TabSwitcher.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/bodies/CharacterModelData.h"
#include "wolves/bodies/DisplayHorseAnimator.h"
#include "wolves/bodies/FlyingCharacterAnimation.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/roster/CharacterManager.h"

using namespace Kestrune;

namespace {

// Ends in a slash because tests append the panel's name and a button, as in COMMON/Buy. The panel
// names are the chest type names.
constexpr const char* GRID = "UI Root/Screens/Shop/Tabs/Chests/Scroll/Grid/";

class ChestShopSceneTest : public test::MainSceneFixture {
protected:
    ChestShopSceneTest() {
        // The character manager is reached through a shared instance, so its cache is cleared
        // before the scene starts and again in the destructor. Otherwise one test's wolves could
        // carry over into the next.
        CharacterManager::Instance().ClearCachedCharacterData();
        EXPECT_TRUE(StartMainScene());
        shop = engine.FindObjectOfType<ChestPanelSpawner>(true);
        connections.push_back(
            shop->ChestBought.Subscribe([this](ChestPanelSpawner&, const GemSpendEventArgs& args) {
                // The source already carries its prefix, so buying the common chest for 60 gems is
                // recorded as "ChestBought:COMMON 60".
                events.push_back(args.Source + " " + std::to_string(args.Amount));
            }));
        // Written to the same list as the purchases, which is what lets a test see that the
        // purchase comes before the opening.
        connections.push_back(engine::Service<ChestController>::Find()->OpeningChest.Subscribe(
            [this] { events.push_back("opening"); }));
    }
    ~ChestShopSceneTest() override { CharacterManager::Instance().ClearCachedCharacterData(); }

    // A second chest tab built with the ads on and the bonus chest's switch as given, as the shop
    // would be with the ad network running; no ad is loaded for it.
    ChestPanelSpawner* ShopWithAds(std::optional<int> adsRequired, bool switchedOn = true) {
        // The config values are published, fetched and activated before the spawner is built, so
        // that it finds them when it sets up its panels.
        outside.config.Publish("GachaChestAd_bool", switchedOn ? "true" : "false");
        // With nullopt the key is not published at all, which is a different case from publishing
        // 0.
        if (adsRequired) outside.config.Publish("AdsRequiredForGachaChest", std::to_string(*adsRequired));
        outside.config.Fetch(nullptr);
        outside.config.Activate();
        // A static flag, so it applies to the whole ad manager and must be set before the new
        // spawner starts.
        Ads::AdMobManager::adsEnabled = true;
        ChestPanelSpawner* withAds = nullptr;
        Build([&] {
            engine::GameObject* root = Create("AdShop");
            engine::GameObject* grid = Create("Grid", root);
            withAds = root->AddComponent<ChestPanelSpawner>();
            // The template and the grid are assigned within the build step, before the first frame
            // runs and the panels are needed.
            withAds->chestPanelTemplate = "ChestPanel";
            withAds->chestGrid = grid;
        });
        // One frame lets the spawner make its panels, since callers read them as soon as this
        // returns.
        RunFrames(1);
        connections.push_back(
            withAds->ChestBought.Subscribe([this](ChestPanelSpawner&, const GemSpendEventArgs& args) {
                events.push_back(args.Source + " " + std::to_string(args.Amount));
            }));
        return withAds;
    }
    // Joins the panel names with single spaces in panel order, so one string comparison checks
    // which chests there are and their order. No panels give an empty string.
    static std::string Names(const ChestPanelSpawner& spawner) {
        std::string names;
        for (const auto& panel : spawner.Panels())
            names += (names.empty() ? "" : " ") + panel->Owner().Name();
        return names;
    }

    ChestPanelSpawner* shop = nullptr;
    std::vector<std::string> events;
    // Declared after the event list and therefore destroyed before it, since the callbacks held
    // here write to that list.
    std::vector<engine::Connection> connections;
};

TEST_F(ChestShopSceneTest, FivePanelsFromHeroToCommonWithTheirPricesAndTheHeroLine) {
    // The order also fixes the indices used elsewhere: HERO is panel 0 and COMMON is panel 4.
    EXPECT_EQ(Names(*shop), "HERO RARE MIGHTY ENDANGERED COMMON");
    const ChestPanel& hero = *shop->Panels().front().Get();
    EXPECT_EQ(hero.chestDescLabel->UiLabel()->Text(), "At least 2 Hero Wolves + More!");
    EXPECT_EQ(hero.raritySprite->spriteName, "icon_rareity_5");
    EXPECT_FALSE(shop->BonusChestOffered());
}

TEST_F(ChestShopSceneTest, EachPanelHoldsItsChestsModelAndDisplayWolfAndOnlyAWingedWolfFlies) {
    for (const auto& ref : shop->Panels()) {
        const ChestPanel& panel = *ref.Get();
        // The panel's name is turned back into a chest type to find its prize data, so a name that
        // matches no type stops the test here.
        const auto type = ChestTypeFromName(panel.Owner().Name());
        ASSERT_TRUE(type.has_value());
        const auto* asset =
            dynamic_cast<const ChestPrizeData*>(engine::Service<PrizeResource>::Find()->GetChestAsset(*type));
        ASSERT_NE(asset, nullptr);
        const auto* model = panel.chestModelPos->GetComponentInChildren<ChestInteractible>(true);
        ASSERT_NE(model, nullptr) << panel.Owner().Name();
        // The expected model is looked up through the chest's own data, so the test holds no list
        // of model names to keep in step.
        EXPECT_EQ(model->Owner().Name(),
                  engine::Service<PrizeResource>::Find()->chestModelDatabase.at(asset->chestModelKind));
        const WolfBody* wolf = panel.wolfModelPos->GetComponentInChildren<WolfBody>(true);
        ASSERT_NE(wolf, nullptr) << panel.Owner().Name();
        EXPECT_EQ(wolf->CharData()->charID, asset->idOfWolfToShow);
        EXPECT_EQ(wolf->CharData()->level, 30);
        const bool wings = wolf->CharData()->hasWings();
        const auto* animator = wolf->Owner().GetComponent<DisplayHorseAnimator>();
        ASSERT_NE(animator, nullptr);
        // Flying means that the animator has exactly one weighted entry and that it is the flying
        // animation. The size is tested first, so front() is not reached on an empty list.
        const bool flies =
            animator->weightedCharacterAnimDatas.size() == 1 &&
            dynamic_cast<const FlyingCharacterAnimation*>(
                animator->weightedCharacterAnimDatas.front().characterAnimation.get()) != nullptr;
        // Compared for equality, so a wingless wolf that flies fails just as a winged one that
        // does not.
        EXPECT_EQ(flies, wings) << panel.Owner().Name();
        const auto* effect = panel.wolfModelPos->GetComponentInChildren<engine::ParticleSystem>(true);
        EXPECT_EQ(effect != nullptr, wings) << panel.Owner().Name();
        if (effect) EXPECT_EQ(effect->effectName, "ShopFlyingParticleEffect");
    }
    const auto* hero = shop->Panels().front()->Owner().GetComponent<engine::ui::Sprite>();
    // The hero panel has a flat colour of its own with the gradient off, while the last panel,
    // COMMON, keeps its gradient.
    EXPECT_EQ(hero->color, shop->heroChestPanelColor);
    EXPECT_FALSE(hero->gradient);
    EXPECT_TRUE(shop->Panels().back()->Owner().GetComponent<engine::ui::Sprite>()->gradient);
}

TEST_F(ChestShopSceneTest, AGemPurchaseIsAnnouncedBeforeTheChestOpensAndASecondPressMeanwhileIsRefused) {
    // The balance shows what was bought: 1000 less 60 for COMMON leaves 940, so HERO took nothing.
    SupplyContainer::GemSupply().SetAmount(1000);
    engine::Service<IShopNavigator>::Find()->OpenShopAtTab(IShopNavigator::CHEST_TAB);
    RunFor(1);
    ASSERT_TRUE(engine::ui::UIInput::TapPath(std::string(GRID) + "COMMON/Buy"));
    // Called directly with no frame run since the tap, so the first purchase is still pending.
    shop->PurchaseChestAtPanel(0);  // HERO, while COMMON is under way
    RunFor(1);
    EXPECT_EQ(events, (std::vector<std::string>{"ChestBought:COMMON 60", "opening"}));
    EXPECT_EQ(SupplyContainer::GemSupply().Amount(), 940);
    // The pending mark must be cleared once the chest has opened, or later purchases would be
    // refused too.
    EXPECT_FALSE(shop->PurchasePending());
}

TEST_F(ChestShopSceneTest, TheShopOpensAtTheChestOfARarityAndScrollsToItHalfASecondLater) {
    engine::Service<IShopNavigator>::Find()->OpenChestShopForRarity(Rarity::Mighty);
    // After 0.1 seconds the view and the tab have already changed but nothing is centred yet. The
    // next 0.5 seconds bring the total to 0.6, just past the half-second delay.
    RunFor(0.1);
    EXPECT_EQ(engine::Service<MainSceneUIManager>::Find()->CurrentViewName(), ViewNames::Shop);
    auto* tabs = engine.FindObjectOfType<ShopView>(true)->tabShopUI.Get();
    EXPECT_EQ(tabs->CurrentTabIndex(), IShopNavigator::CHEST_TAB);
    EXPECT_FALSE(shop->childCenterer->CenteredObject());
    RunFor(0.5);
    ASSERT_TRUE(shop->childCenterer->CenteredObject());
    EXPECT_EQ(shop->childCenterer->CenteredObject()->Name(), "MIGHTY");
    EXPECT_EQ(shop->currentlyCenteredOnChest, ChestType::MIGHTY);
    RunFor(1);
    EXPECT_TRUE(engine.Find(std::string(GRID) + "MIGHTY/Buy")->ActiveInHierarchy());

    // A locked rare wolf's find-in-chest in the wolf shop leads the same way.
    tabs->TryChangeTab(IShopNavigator::WOLF_TAB);
    ASSERT_EQ(tabs->CurrentTabIndex(), IShopNavigator::WOLF_TAB);
    RunFor(0.5);
    const std::string rarePage = "Screens/Shop/Tabs/Wolves/Rare/Grid/";
    const WolfPanel* locked = nullptr;
    // Keeps the first panel whose chest button is showing and skips panels without such a button,
    // so the test does not depend on which wolf is locked.
    for (const WolfPanel* panel : engine.Find(rarePage)->GetComponentsInChildren<WolfPanel>(true))
        if (!locked && panel->chestButton && panel->chestButton->Owner().ActiveInHierarchy()) locked = panel;
    ASSERT_NE(locked, nullptr) << "a locked rare kind offers its chest";
    ASSERT_TRUE(engine::ui::UIInput::TapPath(rarePage + locked->Owner().Name() + "/Chest"));
    // The tab changes within the tap itself, while the scroll to RARE still needs the wait that
    // follows.
    EXPECT_EQ(tabs->CurrentTabIndex(), IShopNavigator::CHEST_TAB);
    RunFor(0.6);
    EXPECT_EQ(shop->childCenterer->CenteredObject()->Name(), "RARE");
}

TEST_F(ChestShopSceneTest, TheContentsOfAChestOpenAfterTheScrollOrAtOnceWhenItIsInView) {
    engine::Service<IShopNavigator>::Find()->OpenShopAtTab(IShopNavigator::CHEST_TAB);
    RunFor(1);
    ASSERT_TRUE(engine::ui::UIInput::TapPath(std::string(GRID) + "RARE/Contents"));
    ChestContentSpawner* viewer = engine::Service<ChestContentSpawner>::Find();
    // The tap only starts the scroll, so no popup exists yet. It is there 0.6 seconds later.
    EXPECT_FALSE(viewer->chestContentPopup);
    RunFor(0.6);
    ASSERT_TRUE(viewer->chestContentPopup);
    RunFor(0.3);  // the fade covers the screen before the contents come
    ASSERT_TRUE(viewer->chestContentPopup->chestWithContents);
    EXPECT_EQ(viewer->chestContentPopup->chestWithContents->chestType, ChestType::RARE);
    ChestContentPopup* first = viewer->chestContentPopup.Get();
    // Hides the popup only once it reports ready, waiting up to 3 seconds for that.
    ASSERT_TRUE(RunUntil([first] { return first->isReady; }, 3));
    first->Hide();
    RunFor(3);
    // Holds both when the popup is gone and when it still exists but is hidden.
    ASSERT_FALSE(viewer->chestContentPopup && viewer->chestContentPopup->Showing());

    EXPECT_EQ(shop->currentlyCenteredOnChest, ChestType::RARE);
    // RARE is the chest in view now: its contents come without the scroll's wait, once the fade covers.
    engine.FindObjectOfType<ShopMainMenuUIParent>(true)->DisplayChestContents(ChestType::RARE);
    // No time is run between the request and this check, which shows that the scroll's wait was
    // skipped.
    ASSERT_TRUE(viewer->chestContentPopup);
    RunFor(0.4);
    ASSERT_TRUE(viewer->chestContentPopup->chestWithContents);
    EXPECT_EQ(viewer->chestContentPopup->chestWithContents->chestType, ChestType::RARE);
}

TEST_F(ChestShopSceneTest, APurchaseShortOfGemsSpendsNothingAndOpensNothing) {
    // One gem below the price of 60 for COMMON, panel 4, so this tests the edge of what can be
    // paid.
    SupplyContainer::GemSupply().SetAmount(59);
    shop->PurchaseChestAtPanel(4);
    RunFor(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(SupplyContainer::GemSupply().Amount(), 59);
}

TEST_F(ChestShopSceneTest, WithAdsOnTheBonusChestComesFirstAndTheThirdAdGivesIt) {
    // The stored count is set before the spawner is built, so its label starts at 2/3. One more
    // completed ad makes 3 of 3, which gives the chest for 0 gems and puts the count back to 0.
    Second().SetInt(ChestPanelSpawner::AD_COUNTER_KEY, 2);
    ChestPanelSpawner* withAds = ShopWithAds(3);
    EXPECT_EQ(Names(*withAds), "REWARDEDVIDEOS_CHEST HERO RARE MIGHTY ENDANGERED COMMON");
    EXPECT_EQ(withAds->Panels().front()->gemCostLabel->Text(), "2/3");
    withAds->AdCompleted(0);
    RunFor(1);
    EXPECT_EQ(events, (std::vector<std::string>{"ChestBought:REWARDEDVIDEOS_CHEST 0", "opening"}));
    // The fallback of -1 tells a counter stored as 0 from one that is absent.
    EXPECT_EQ(Second().GetInt(ChestPanelSpawner::AD_COUNTER_KEY, -1), 0);
    EXPECT_EQ(withAds->Panels().front()->gemCostLabel->Text(), "0/3");
}

TEST_F(ChestShopSceneTest, TheBonusChestsWatchAdButtonWaitsForAnAdOrHidesWhenItsPlacementIsOff) {
    // Both rounds run in one fixture, so the second builds another spawner beside the first, and
    // the event list covers them both.
    for (const bool switchedOn : {true, false}) {
        ChestPanelSpawner* withAds = ShopWithAds(3, switchedOn);
        if (!switchedOn) {
            // Off, the bonus chest is not offered at all.
            EXPECT_EQ(Names(*withAds), "HERO RARE MIGHTY ENDANGERED COMMON");
            continue;
        }
        const ChestPanel& bonus = *withAds->Panels().front().Get();
        // Unlike the other chests, the bonus chest shows no display wolf.
        EXPECT_EQ(bonus.wolfModelPos->GetComponentInChildren<WolfBody>(true), nullptr);
        const auto* ad = bonus.buyChestButton->Owner().GetComponent<Ads::AdMobButton>();
        ASSERT_NE(ad, nullptr);
        EXPECT_EQ(ad->adName, "GachaChestAd");
        EXPECT_TRUE(bonus.buyChestButton->Owner().ActiveSelf());
        // No ad is loaded for it, so the button waits.
        EXPECT_FALSE(bonus.buyChestButton->IsEnabled());
        EXPECT_EQ(ad->StateName(), "loading");
        // The video icon stands in place of the gem icon because this chest is paid for with ads.
        EXPECT_TRUE(bonus.videoSprite->ActiveSelf());
        EXPECT_FALSE(bonus.gemSprite->ActiveSelf());
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(ChestShopSceneTest, WithNoAdsRequiredEveryAdGivesABonusChest) {
    // With 0 required the count is never short, so two completed ads give two chests and the label
    // stays at 0/0.
    ChestPanelSpawner* withAds = ShopWithAds(0);
    for (int i = 0; i < 2; ++i) {
        withAds->AdCompleted(0);
        // Lets each chest open before the next ad completes, so the second is not a purchase made
        // while one is pending.
        RunFor(1);
    }
    EXPECT_EQ(std::count(events.begin(), events.end(), "ChestBought:REWARDEDVIDEOS_CHEST 0"), 2);
    EXPECT_EQ(withAds->Panels().front()->gemCostLabel->Text(), "0/0");
}

}  // namespace

namespace {

TEST_F(ChestShopSceneTest, AnAbsentAdCountKeepsTheBonusChestOffAZeroOneDoesNot) {
    // The absent case must come first: ShopWithAds publishes keys but does not withdraw them, so a
    // count published earlier would still be there.
    EXPECT_EQ(Names(*ShopWithAds(std::nullopt)), "HERO RARE MIGHTY ENDANGERED COMMON");
    EXPECT_EQ(Names(*ShopWithAds(0)), "REWARDEDVIDEOS_CHEST HERO RARE MIGHTY ENDANGERED COMMON");
}

}  // namespace
