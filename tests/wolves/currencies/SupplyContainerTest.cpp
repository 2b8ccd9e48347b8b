/*
 * Checks how the container loads the currencies, saves their changes and updates the counters on
 * the currency bar. BuildScene makes a bar with five counters and a container that refers to it;
 * saved amounts must be in the second preference store before that, because they are read while
 * the scene is built. Later changes are made on the shared supplies, and the tests read the store
 * and the counters to see what arrived. The last test uses a bar manager alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ScenePart.h"
#include "platform/PreferenceStores.h"
#include "support/UIFixture.h"
#include "ui/framework/CurrencyUIManager.h"
#include "ui/widgets/NumberDisplayLabel.h"
#include "wolves/BankTestSupport.h"
#include "wolves/currencies/SupplyAssets.h"
#include "wolves/currencies/SupplyContainer.h"

namespace Kestrune {
namespace {

using SC = SupplyContainer;

class SupplyContainerTest : public test::UIFixture {
protected:
    // The currency bar with one counter per currency, and the container, built as one scene.
    void BuildScene() {
        Build([&] {
            engine::GameObject* barObject = Create("CurrencyBar", uiRoot);
            bar = barObject->AddComponent<CurrencyUIManager>();
            // The index becomes the currency, and counters is filled in the same order, so
            // counters[0] shows gold and counters[1] gems. These entries have no button.
            for (int i = 0; i < 5; ++i) {
                engine::ui::Label* label = AddLabel("Counter" + std::to_string(i), "", barObject);
                auto* counter = label->Owner().AddComponent<NumberDisplayLabel>();
                bar->currencyButtons.Add(*ToCurrencyName(i), CurrencyButtonInfo{nullptr, counter});
                counters.push_back(counter);
            }
            container = ::test::AddService<SupplyContainer>(Create("Supplies"));
            container->currencyUIManager = bar;
        });
    }
    static platform::SecondStore& Second() { return platform::Prefs::Second(); }

    test::ScopedBankWorld world;
    CurrencyUIManager* bar = nullptr;
    std::vector<NumberDisplayLabel*> counters;
    SupplyContainer* container = nullptr;
};

// Start amounts are not written back, so a missing key still means that the currency has not
// changed since installation.
TEST_F(SupplyContainerTest, FreshInstallReadsStartAmountsAndWritesNoKey) {
    BuildScene();
    EXPECT_EQ(engine::Service<SC>::Find(), container);
    EXPECT_EQ(SupplyAssets::Gold().Amount(), 10000);
    EXPECT_EQ(SupplyAssets::Gems().Amount(), 20);
    EXPECT_EQ(SupplyAssets::Meat().Amount(), 1000);
    EXPECT_EQ(SupplyAssets::BreedOrbs().Amount(), 15);
    EXPECT_EQ(SupplyAssets::EvolveOrbs().Amount(), 15);
    for (auto key : {SC::GOLD_SUPPLY_KEY, SC::GEM_SUPPLY_KEY, SC::MEAT_SUPPLY_KEY, SC::BREED_ORB_SUPPLY_KEY,
                     SC::EVOLVE_ORB_SUPPLY_KEY})
        EXPECT_FALSE(Second().HasKey(key)) << key;
    EXPECT_EQ(counters[0]->ShownValue(), 10000);
    EXPECT_EQ(counters[1]->ShownValue(), 20);
}

// A saved 300 wins over the start amount of 1000, and spending 50 stores 250. Gems have no key
// yet, so the first one written is 20 + 5 = 25.
TEST_F(SupplyContainerTest, EveryChangeIsSavedAtOnce) {
    Second().SetInt(SC::MEAT_SUPPLY_KEY, 300);
    BuildScene();
    EXPECT_EQ(SupplyAssets::Meat().Amount(), 300);
    ASSERT_TRUE(SupplyAssets::Meat().UseSupply(50));
    EXPECT_EQ(Second().GetInt(SC::MEAT_SUPPLY_KEY), 250);
    SupplyAssets::Gems().AddSupply(5, true);
    EXPECT_EQ(Second().GetInt(SC::GEM_SUPPLY_KEY), 25);
}

// The second argument of AddSupply decides whether the counter follows. The next change with true
// brings it to the full amount, 11000, including the 500 added silently before.
TEST_F(SupplyContainerTest, ChangeWithoutLabelUpdateIsSavedButLeavesTheCounter) {
    BuildScene();
    SupplyAssets::Gold().AddSupply(500, false);
    RunFor(6);
    EXPECT_EQ(Second().GetInt(SC::GOLD_SUPPLY_KEY), 10500);
    EXPECT_EQ(counters[0]->ShownValue(), 10000);

    SupplyAssets::Gold().AddSupply(500, true);
    RunFor(6);
    EXPECT_EQ(counters[0]->ShownValue(), 11000);
}

// Building the container drops the handlers already on AmountChanged, so a listener has to
// subscribe after the scene is built.
TEST_F(SupplyContainerTest, ListenerSubscribedBeforeTheContainerIsLost) {
    int calls = 0;
    auto early =
        SupplyAssets::Gems().AmountChanged.Subscribe([&](Supply&, const SupplyEventArgs&) { ++calls; });
    BuildScene();
    SupplyAssets::Gems().AddSupply(1, true);
    EXPECT_EQ(calls, 0);
}

// One bad value affects its own currency only: gems load as 0 and gold still gets its start
// amount.
TEST_F(SupplyContainerTest, NegativeSavedAmountLoadsAsZeroWithAnError) {
    Second().SetInt(SC::GEM_SUPPLY_KEY, -40);
    BuildScene();
    EXPECT_EQ(SupplyAssets::Gems().Amount(), 0);
    EXPECT_TRUE(log.HasSubstring("GemSupply is negative; loaded as 0"));
    EXPECT_EQ(SupplyAssets::Gold().Amount(), 10000);
}

TEST_F(SupplyContainerTest, CountingTurnsTheCounterLoopOnAndOff) {
    BuildScene();
    SupplyAssets::Gold().AddSupply(10, true);
    SupplyAssets::Gems().AddSupply(40, true);
    // Six seconds are enough for both counts to end, so the recorded list holds their starts and
    // their ends.
    RunFor(6);
    // Two counts started; the first to end already turns the loop off.
    EXPECT_EQ(world.sounds.counterLoop, (std::vector<bool>{true, true, false, false}));
}

TEST_F(SupplyContainerTest, ClickabilitySwitchesEveryButton) {
    engine::ui::Button* gold = AddButton("GoldButton", "+");
    CurrencyUIManager* manager = Create("Bar")->AddComponent<CurrencyUIManager>();
    // The entry has a button but no counter, and meat has no entry at all, so asking for the meat
    // label must give null.
    manager->currencyButtons.Add(CurrencyName::Gold, CurrencyButtonInfo{gold, nullptr});
    manager->ActivateButtonsClickability(false);
    EXPECT_FALSE(TapPath("UI Root/GoldButton"));
    manager->ActivateButtonsClickability(true);
    EXPECT_TRUE(TapPath("UI Root/GoldButton"));
    EXPECT_EQ(manager->GetCurrencyButton(CurrencyName::Gold), gold);
    EXPECT_EQ(manager->GetCurrencyLabel(CurrencyName::Meat), nullptr);
}

}  // namespace
}  // namespace Kestrune
