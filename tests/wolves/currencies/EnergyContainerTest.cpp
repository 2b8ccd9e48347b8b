/*
 * Drives the energy bar through its timed refill, its spending and the popup that offers a refill.
 * The amount and the time of the last update are kept in the second preference store, so tests
 * seed those keys, build the container, and then call PollEnergy or run the engine until the timed
 * poll comes round. For a player without VIP one unit returns every ten seconds, up to 100. The
 * bank world supplies the clock, store, ads and notifications that the tests set or read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/time/TimeProvider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/Service.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/PreferenceStores.h"
#include "services/social/PushNotificationTextGenerator.h"
#include "support/UIFixture.h"
#include "wolves/BankTestSupport.h"
#include "wolves/currencies/EnergyContainer.h"
#include "wolves/currencies/EnergyRefillPopup.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/currencies/IShopTabs.h"
#include "wolves/currencies/SupplyAssets.h"

namespace Kestrune {
namespace {

using EC = EnergyContainer;

class EnergyContainerTest : public test::UIFixture {
protected:
    EnergyContainerTest() {
        // The container finds its popup by this prefab name, which BuildContainer sets on it. The
        // object names matter as well, because the tests tap buttons by path, such as "UI
        // Root/EnergyRefill/Spend".
        engine::Prefabs::Register("TestEnergyRefillPopup", [this](engine::GameObject* parent) {
            engine::GameObject* root = Create("EnergyRefill", parent);
            auto* popup = root->AddComponent<EnergyRefillPopup>();
            popup->spendButton = AddButton("Spend", "5", root);
            popup->closeButton = AddButton("Close", "X", root);
            popup->goToVIPShopButton = AddButton("VIP", "VIP", root);
            popup->becomeVIPPanel = Create("BecomeVIP", root);
            popup->adMobButton = Create("WatchAd", root);
            popup->refillCostLabel = AddLabel("Cost", "", root);
            return root;
        });
    }

    // Seed a saved energy amount before calling this: the bar takes it up while the container is
    // built, and without one it starts at 100.
    void BuildContainer() {
        Build([&] {
            test::BuildMainUI(uiRoot);
            container = Create("Energy")->AddComponent<EnergyContainer>();
            container->energyRefillDialogPrefab = "TestEnergyRefillPopup";
        });
        RunFrames(1);
    }
    static platform::SecondStore& Second() { return platform::Prefs::Second(); }
    // A negative argument puts the stamp in the future, so -30 means half an hour ahead of now.
    void StampMinutesAgo(double minutes) {
        Second().SetString(EC::LAST_ENERGY_UPDATE, TimeProvider::Now().AddMinutes(-minutes).ToText());
    }
    EnergyRefillPopup* Popup() const { return engine.FindObjectOfType<EnergyRefillPopup>(true); }
    static Supply& Energy() { return SupplyAssets::Energy(); }
    static Supply& Gems() { return SupplyAssets::Gems(); }

    test::ScopedBankWorld world;
    EnergyContainer* container = nullptr;
};

// The poll comes every five seconds, so nothing is stamped at 4.9 and the stamp is there at 5.1.
// With no earlier stamp there is no elapsed time to credit, so the amount stays as it was and its
// key is not written.
TEST_F(EnergyContainerTest, FirstPollOnlyStamps) {
    BuildContainer();
    EXPECT_EQ(Energy().Amount(), 100);
    RunFor(4.9);
    EXPECT_FALSE(Second().HasKey(EC::LAST_ENERGY_UPDATE));
    RunFor(0.2);
    EXPECT_EQ(Second().GetString(EC::LAST_ENERGY_UPDATE), TimeProvider::Now().ToText());
    EXPECT_EQ(Energy().Amount(), 100);
    EXPECT_FALSE(Second().HasKey(EC::CURRENT_ENERGY_KEY));
}

// Three minutes are 180 seconds, or 18 units at one per ten seconds, so 40 becomes 58. A VIP
// regains enough in the same time to reach the limit of 100.
TEST_F(EnergyContainerTest, TimeClosedIsCreditedAtTheFirstPoll) {
    struct Case {
        bool vip;
        int expected;
    };
    for (const Case& c : {Case{false, 58}, Case{true, 100}}) {
        world.store.vip = c.vip;
        Second().SetInt(EC::CURRENT_ENERGY_KEY, 40);
        StampMinutesAgo(3);
        BuildContainer();
        // The direct call credits the time away without waiting five seconds for the timed poll.
        container->PollEnergy();
        EXPECT_EQ(Energy().Amount(), c.expected) << c.vip;
        EXPECT_EQ(Second().GetInt(EC::CURRENT_ENERGY_KEY), c.expected);
        EXPECT_EQ(Second().GetString(EC::LAST_ENERGY_UPDATE), TimeProvider::Now().ToText());
        // The old container has to be gone before the next case builds its own, or two would work
        // on the same energy and keys.
        engine.Destroy(&container->Owner());
        RunFrames(1);
    }
}

// Six seconds earn less than one unit. Keeping the old stamp lets them count towards a later poll;
// stamping anew each time would throw the fraction away and energy might never grow.
TEST_F(EnergyContainerTest, LessThanAUnitKeepsTheStamp) {
    Second().SetInt(EC::CURRENT_ENERGY_KEY, 40);
    StampMinutesAgo(0.1);  // 0.6 units
    const std::string stamp = Second().GetString(EC::LAST_ENERGY_UPDATE);
    BuildContainer();
    container->PollEnergy();
    EXPECT_EQ(Energy().Amount(), 40);
    EXPECT_EQ(Second().GetString(EC::LAST_ENERGY_UPDATE), stamp);
}

// A stamp ahead of the clock would give a negative elapsed time. The first poll therefore removes
// it and credits nothing, and the second finds no stamp and writes the current time, just like a
// first poll.
TEST_F(EnergyContainerTest, FutureStampIsDroppedAndStampedAnew) {
    Second().SetInt(EC::CURRENT_ENERGY_KEY, 40);
    StampMinutesAgo(-30);
    BuildContainer();
    container->PollEnergy();
    EXPECT_EQ(Energy().Amount(), 40);
    EXPECT_FALSE(Second().HasKey(EC::LAST_ENERGY_UPDATE));
    container->PollEnergy();
    EXPECT_EQ(Second().GetString(EC::LAST_ENERGY_UPDATE), TimeProvider::Now().ToText());
}

// With a present-day clock, some two thousand years at one unit per ten seconds come to over six
// billion units, more than a 32-bit int can hold. The result must still be a full bar of 100.
TEST_F(EnergyContainerTest, StampYearsOldFillsTheBarWithoutOverflow) {
    Second().SetInt(EC::CURRENT_ENERGY_KEY, 10);
    Second().SetString(EC::LAST_ENERGY_UPDATE, "01/01/0001 00:00:00");
    BuildContainer();
    container->PollEnergy();
    EXPECT_EQ(Energy().Amount(), 100);
}

TEST_F(EnergyContainerTest, RegenerationRunsEveryFiveSecondsOfGameTime) {
    Second().SetInt(EC::CURRENT_ENERGY_KEY, 40);
    BuildContainer();
    RunFor(5);  // stamps
    // Moving the clock ten seconds on earns one unit, but it is credited only when the next five
    // seconds of engine time bring the poll round: 40 becomes 41.
    world.clock->AddSeconds(10);
    RunFor(5);
    EXPECT_EQ(Energy().Amount(), 41);
}

// The notice is due after ten seconds for each missing unit: spending 100 from a full bar gives
// 1000 seconds, and spending 20 gives 200.
TEST_F(EnergyContainerTest, PaidSpendSchedulesTheFullNotificationAtDeviceTime) {
    struct Case {
        int spend;
        std::chrono::seconds ahead;
    };
    // The texts are the notification texts' plain English, whatever the language.
    UseShippedTerms();
    ASSERT_TRUE(engine::i18n::Localization::Shared().SetLanguage("German"));
    EnergyNotificationTexts texts;
    engine::Service<IEnergyNotificationTexts>::Register(&texts);
    BuildContainer();
    for (const Case& c : {Case{100, std::chrono::seconds(1000)}, Case{20, std::chrono::seconds(200)}}) {
        // Each case starts from a full bar so that the delay depends on its own spend alone. The
        // recorded calls are cleared after the top-up, leaving just the one made by the spend.
        Energy().AddSupplyWithMaxLimit(100, 100);
        world.notifications.scheduleCalls.clear();
        ASSERT_TRUE(container->UseEnergy(c.spend));
        ASSERT_EQ(world.notifications.scheduleCalls.size(), 1u);
        const platform::ScheduledNotification& n = world.notifications.scheduleCalls[0];
        EXPECT_EQ(n.id, 2);
        EXPECT_EQ(n.repeatSeconds, 0);
        EXPECT_EQ(n.title, "Your Energy is Refilled!");
        EXPECT_EQ(n.due - platform::DeviceClock::Instance().Now(), c.ahead) << c.spend;
    }
    engine::Service<IEnergyNotificationTexts>::Unregister(&texts);
    EXPECT_EQ(Popup(), nullptr);
}

// A failed spend takes nothing, so 25 stays 25. In battle the popup waits half a second: it is
// absent after 0.45 seconds and present after 0.55.
TEST_F(EnergyContainerTest, UnpaidHuntShowsThePopupAtOnceAndBattleHalfASecondLater) {
    Second().SetInt(EC::CURRENT_ENERGY_KEY, 25);
    BuildContainer();
    EXPECT_FALSE(container->UseEnergy(30));
    EXPECT_EQ(Energy().Amount(), 25);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->Showing());
    EXPECT_TRUE(world.notifications.scheduleCalls.empty());
    // The first popup is destroyed so that a later Popup() result can only be the one opened by
    // the battle call.
    engine.Destroy(&Popup()->Owner());
    RunFrames(1);

    EXPECT_FALSE(container->UseEnergyBattle(30));
    RunFor(0.45);
    EXPECT_EQ(Popup(), nullptr);
    RunFor(0.1);
    EXPECT_NE(Popup(), nullptr);
    EXPECT_EQ(Energy().Amount(), 25);
}

// Records the gem offers the refill opens through the hub.
class GemOfferHub final : public IOversightHub {
public:
    // The hub is the registered service for exactly as long as the object lives, so a local in a
    // test is enough to catch the offers.
    GemOfferHub() { engine::Service<IOversightHub>::Register(this); }
    ~GemOfferHub() override { engine::Service<IOversightHub>::Unregister(this); }
    PlayerXpBank* GetPlayerXpBank() override { return nullptr; }
    XPandLevelBank* GetXpAndLevelBank() override { return nullptr; }
    std::shared_ptr<CharacterEntity> GetSelectedCharacter() override { return nullptr; }
    void SetCurrentWolfTransform(engine::GameObject*) override {}
    void ShowGemIAP(int gemCost) override { packsShown.push_back(gemCost); }
    engine::Sink<engine::Transform&>& CurrentWolfChanged() override { return changed_; }
    std::vector<int> packsShown;

private:
    engine::Event<GemOfferHub, engine::Transform&> changed_;
};

// With 3 gems against a price of 5, the tap spends nothing and leaves the popup open. The hub
// receives the full price of 5, not the 2 gems that are lacking.
TEST_F(EnergyContainerTest, RefillWithTooFewGemsOnlyOpensTheGemPack) {
    Second().SetInt(EC::CURRENT_ENERGY_KEY, 25);
    GemOfferHub hub;
    BuildContainer();
    Gems().Initialize(3);
    container->ShowEnergyRefillPopup();
    ASSERT_TRUE(TapPath("UI Root/EnergyRefill/Spend"));
    EXPECT_EQ(hub.packsShown, (std::vector<int>{5}));
    EXPECT_EQ(Energy().Amount(), 25);
    EXPECT_EQ(Gems().Amount(), 3);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->Showing());
}

// The gem refill takes 5 of 12 gems, leaving 7, and raises EnergyRefillBought once. The ad refill
// fills the bar too but raises no event, as no gems were spent, so the list still holds one entry.
TEST_F(EnergyContainerTest, GemRefillReportsOneSpendAndAdRefillNone) {
    Second().SetInt(EC::CURRENT_ENERGY_KEY, 25);
    world.ads.enabled = true;
    BuildContainer();
    Gems().Initialize(12);
    std::vector<std::string> spends;
    auto c = container->EnergyRefillBought.Subscribe([&](EnergyContainer&, const GemSpendEventArgs& args) {
        spends.push_back(args.Source + ":" + std::to_string(args.Amount));
    });
    container->ShowEnergyRefillPopup();
    EXPECT_EQ(Popup()->refillCostLabel->Text(), "5");
    ASSERT_TRUE(TapPath("UI Root/EnergyRefill/Spend"));
    EXPECT_EQ(Energy().Amount(), 100);
    EXPECT_EQ(Gems().Amount(), 7);
    EXPECT_EQ(spends, (std::vector<std::string>{"EnergyRefill:5"}));
    EXPECT_FALSE(Popup()->Showing());
    // The popup stops showing at once, but its object goes a little later; after 2.1 seconds it
    // can no longer be found.
    RunFor(2.1);
    EXPECT_EQ(Popup(), nullptr);

    ASSERT_TRUE(Energy().UseSupply(60));
    container->ShowEnergyRefillPopup();
    ASSERT_TRUE(world.ads.reward);
    // Calling the stored callback plays the part of an ad watched to its end. The bar stood at 40
    // after the spend above, so reaching 100 proves the refill.
    world.ads.reward();
    EXPECT_EQ(Energy().Amount(), 100);
    EXPECT_EQ(spends.size(), 1u);
}

// Records the shop tabs the popups open.
class RecordingShop final : public IShopTabs {
public:
    RecordingShop() { engine::Service<IShopTabs>::Register(this); }
    ~RecordingShop() override { engine::Service<IShopTabs>::Unregister(this); }
    void OpenShopAtTab(int tabIndex) override { tabs.push_back(tabIndex); }
    std::vector<int> tabs;
};

// VIP status is looked at when the popup opens, so the test flips it between two openings and
// destroys the first popup in between.
TEST_F(EnergyContainerTest, VipPlayerSeesNoVipOfferOthersReachTheShopTab) {
    RecordingShop shop;
    BuildContainer();
    world.store.vip = true;
    container->ShowEnergyRefillPopup();
    EXPECT_FALSE(Popup()->becomeVIPPanel->ActiveSelf());
    engine.Destroy(&Popup()->Owner());
    RunFrames(1);

    world.store.vip = false;
    container->ShowEnergyRefillPopup();
    EXPECT_TRUE(Popup()->becomeVIPPanel->ActiveSelf());
    EXPECT_FALSE(Popup()->adMobButton->ActiveSelf());  // ads are off
    ASSERT_TRUE(TapPath("UI Root/EnergyRefill/VIP"));
    EXPECT_EQ(shop.tabs, (std::vector<int>{IShopTabs::VIP_TAB}));
    EXPECT_FALSE(Popup()->Showing());
}

// From 70 the bar lacks 30 units, which take 300 seconds, so both the popup's countdown and the
// container's own figure must say five minutes.
TEST_F(EnergyContainerTest, RefillCountdownEndsWhenTheBarWouldBeFull) {
    Second().SetInt(EC::CURRENT_ENERGY_KEY, 70);
    BuildContainer();
    container->ShowEnergyRefillPopup();
    ASSERT_TRUE(Popup()->CountdownEndTime());
    EXPECT_EQ(*Popup()->CountdownEndTime() - TimeProvider::Now(), std::chrono::minutes(5));
    EXPECT_DOUBLE_EQ(container->NumMinutesToRefillEnergy(), 5.0);
}

}  // namespace
}  // namespace Kestrune
