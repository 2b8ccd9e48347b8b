/*
 * Checks the shop's VIP tab in the started main scene: what it shows before, during and after a
 * subscription, and that the cub popup leads to it. The tests act through taps and the popup's own
 * method, then read which objects are active and which tab is current. The subscription controller
 * and the shop menu are looked up once, after the scene has started.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIInput.h"
#include "game/MainSceneFixture.h"
#include "habitats/IShopNavigator.h"
#include "habitats/PlayAsWolfCubPopup.h"
#include "platform/PreferenceStores.h"
#include "progression/shop/ShopMainMenuUIParent.h"
#include "services/store/VIPSubscriptionController.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/TabSwitcher.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/currencies/SupplyContainer.h"

using namespace Kestrune;

namespace {

constexpr const char* VIP_TAB = "UI Root/Screens/Shop/Tabs/VIP/";

// The shop's VIP tab in the main scene, reached through the shop entry.
class ShopVipTabSceneTest : public test::MainSceneFixture {
protected:
    ShopVipTabSceneTest() {
        EXPECT_TRUE(StartMainScene());
        vip = VIPSubscriptionController::Instance();
        menu = engine.FindObjectOfType<ShopMainMenuUIParent>(true);
    }
    void OpenVipTab() {
        engine::Service<MainSceneUIManager>::Find()->ChangeView(ViewNames::ShopEntry);
        // The entry screen needs time to come up before its VIP panel can be tapped, and the shop
        // needs time again after the tap.
        RunFor(1);
        ASSERT_TRUE(engine::ui::UIInput::TapPath("UI Root/Screens/ShopEntry/Panels/VIP"));
        RunFor(2);
    }
    // An object that does not exist counts as not shown, the same as one that is inactive itself
    // or under an inactive parent.
    bool Shown(const std::string& name) const {
        const engine::GameObject* object = engine.Find(VIP_TAB + name);
        return object && object->ActiveInHierarchy();
    }

    VIPSubscriptionController* vip = nullptr;
    ShopMainMenuUIParent* menu = nullptr;
};

TEST_F(ShopVipTabSceneTest, WhileATierRunsOnlyItsEndShowsAndTheButtonsReturnWhenItEnds) {
    ASSERT_NE(vip, nullptr);
    OpenVipTab();
    EXPECT_EQ(menu->tabShopUI->CurrentTabIndex(), IShopNavigator::VIP_TAB);
    EXPECT_TRUE(Shown("Tier1"));
    EXPECT_TRUE(Shown("VIPChestOffer"));
    EXPECT_FALSE(Shown("VIPEnds"));

    SupplyContainer::GemSupply().SetAmount(100);
    ASSERT_TRUE(engine::ui::UIInput::TapPath(std::string(VIP_TAB) + "Tier1"));
    RunFor(1);
    // Stops the test if no tier is running, since the end date read below belongs to a running
    // subscription.
    ASSERT_EQ(vip->vipSubType(), 1);
    for (const char* name : {"Tier1", "Tier2", "Tier3", "VIPChestOffer"}) EXPECT_FALSE(Shown(name)) << name;
    EXPECT_TRUE(Shown("VIPEnds"));
    // Looks only for the year, so the label's wording and date format may change freely.
    EXPECT_NE(menu->alreadyAVIPLabel->UiLabel()->Text().find(std::to_string(vip->SubEndDate()->Year())),
              std::string::npos)
        << menu->alreadyAVIPLabel->UiLabel()->Text();

    // Ended while the shop shows: the buttons are back at once, the chest offer is gone for good.
    vip->EndSubscription();
    // No time is run after the subscription ends, so the tab must refresh within that call.
    for (const char* name : {"Tier1", "Tier2", "Tier3"}) EXPECT_TRUE(Shown(name)) << name;
    EXPECT_FALSE(Shown("VIPEnds"));
    EXPECT_FALSE(Shown("VIPChestOffer"));
    // The stored mark keeps the chest offer hidden although the tier buttons return.
    EXPECT_EQ(platform::Prefs::Second().GetInt(ShopMainMenuUIParent::VIP_CHEST_RECEIVED_KEY, 0), 1);
}

TEST_F(ShopVipTabSceneTest, TheCubPopupsYesOpensTheShopOnTheVipTab) {
    // Starts on another tab, so that ending on the VIP tab can only come from the popup.
    menu->tabShopUI->ChangeTabIndex(IShopNavigator::WOLF_TAB);
    engine::GameObject* object = nullptr;
    Build([&] { object = Create("Cub"); });
    auto* popup = object->AddComponent<PlayAsWolfCubPopup>();
    popup->GoToVIPScreen();
    RunFor(1);
    EXPECT_EQ(engine::Service<MainSceneUIManager>::Find()->CurrentViewName(), ViewNames::Shop);
    EXPECT_EQ(menu->tabShopUI->CurrentTabIndex(), IShopNavigator::VIP_TAB);
}

}  // namespace
