/*
 * Drives the chest slot bar through its UI objects, with the fixture's clock, wallet and opener
 * standing behind it. A test puts chests in the bank, runs frames so that the bar starts on them,
 * then moves clock->now or presses a button and reads the labels, the bank's slots and the saved
 * arrays. What the presses spend, offer or open is recorded in wallet, offered, skipped and
 * chests.opened. The price formula is checked apart from the bar, from a table of cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/ArrayPrefs.h"
#include "progression/ChestTestSupport.h"
#include "progression/chests/ChestBank.h"
#include "progression/chests/ChestSlotUI.h"
#include "progression/chests/ChestSlotsController.h"
#include "scenes/ChestSlotBar.h"
#include "ui/framework/UIFramework.h"

using Kestrune::ChestSlotsController;
using Kestrune::ChestSlotUI;
using Kestrune::ChestType;
using platform::DateTime;

namespace {

class ChestSlotsControllerTest : public test::ChestFixture {
protected:
    // The framework gets its uiRoot before the bar is built under that same root. Skips are
    // recorded as source and amount in one string, so a test can compare both at once, as in
    // "ChestTimerSkipped 30".
    ChestSlotsControllerTest() {
        Build([&] {
            Create("UIFramework")->AddComponent<Kestrune::UIFramework>()->uiRoot = uiRoot;
            bar = Kestrune::BuildChestSlotBarObject(uiRoot, nullptr);
        });
        // As the Main screen's walk shows the bar.
        Kestrune::UIFramework::ActivateChildren(&bar->Owner());
        connections.push_back(bar->ChestTimerSkipped.Subscribe(
            [this](ChestSlotsController&, const Kestrune::GemSpendEventArgs& args) {
                skipped.push_back(args.Source + " " + std::to_string(args.Amount));
            }));
    }

    // A chest waiting in the next free slot, the bar started on it.
    void StartWith(std::vector<ChestType> waiting) {
        // Chests fill the bank in the order given, so the first type lands in slot 0 and the
        // second in slot 1. The bar is then given 0.2 s of frames to start.
        for (ChestType type : waiting) bank.AddChestToNextAvailableSlot(type);
        RunFor(0.2);
        ASSERT_TRUE(bar->Started());
    }
    // Indices count from 0 while the object names count from 1, so Slot(1) is the one tapped as
    // ChestSlots/Slot2.
    ChestSlotUI& Slot(int index) { return *bar->chestSlotUIs[static_cast<std::size_t>(index)].Get(); }
    std::string Timer(int index) { return Slot(index).chestSlotTimer->Text(); }
    std::string Cost(int index) { return Slot(index).skipCostLabel->Text(); }

    ChestBank bank;
    ChestSlotsController* bar = nullptr;
    std::vector<std::string> skipped;
    // Declared after skipped and so destroyed before it, since the subscribed callback writes to
    // that vector.
    std::vector<engine::Connection> connections;
};

// One price: baseCost is the cost of the whole wait of waitHours, of which hoursPassed are already
// gone.
struct SkipCostCase {
    const char* name;
    int baseCost;
    double waitHours;
    double hoursPassed;
    int expected;
};

class SkipCostTest : public test::ChestFixture, public ::testing::WithParamInterface<SkipCostCase> {};

TEST_P(SkipCostTest, FallsWithTheTimePassedHalvesToEvenAndNeverGoesBelowOne) {
    const SkipCostCase& c = GetParam();
    // The formula is given the end of the wait, not the time passed. With 1 of 4 hours gone the
    // end is 3 hours ahead, and 40 * 3 / 4 gives 30.
    const DateTime unlock = clock->now.AddHours(c.waitHours - c.hoursPassed);
    EXPECT_EQ(ChestSlotsController::CalculateSkipCost(c.baseCost, unlock, c.waitHours), c.expected);
}

// Exact halves go to the even number: 5 at half time is 2.5 and costs 2, 7 is 3.5 and costs 4.
// Five seconds before the end the share of 40 is about 0.01, which would round to 0 and is lifted
// to 1.
INSTANTIATE_TEST_SUITE_P(
    Prices, SkipCostTest,
    ::testing::Values(SkipCostCase{"FortyAtTheStart", 40, 4, 0, 40},
                      SkipCostCase{"ThirtyAfterOneHour", 40, 4, 1, 30},
                      SkipCostCase{"TenAfterThreeHours", 40, 4, 3, 10},
                      SkipCostCase{"OneEightMinutesBeforeTheEnd", 40, 4, 4 - 8.0 / 60, 1},
                      SkipCostCase{"OneSecondsBeforeTheEnd", 40, 4, 4 - 5.0 / 3600, 1},
                      SkipCostCase{"FiveAtHalfRoundsDownToTwo", 5, 4, 2, 2},
                      SkipCostCase{"SevenAtHalfRoundsUpToFour", 7, 4, 2, 4}),
    [](const ::testing::TestParamInfo<SkipCostCase>& info) { return std::string(info.param.name); });

TEST_F(ChestSlotsControllerTest, ALockedChestCountsDownWithItsPriceAndAnEmptySlotShowsNothing) {
    StartWith({ChestType::BATTLE_NORMAL});
    EXPECT_EQ(Slot(0).chestNameLabel->Text(), "BATTLE_NORMAL");
    EXPECT_TRUE(Slot(0).SkipButtonBound());
    EXPECT_FALSE(Slot(0).OpenButtonBound());
    // The full four hours still show after the frames of StartWith, because the wait is measured
    // on clock->now, which the test moves itself.
    EXPECT_EQ(Timer(0), "4h 0m 0s");
    EXPECT_EQ(Cost(0), "40");
    // Three hours and a hundredth of a second, leaving 59m 59.99s. The timer drops the fraction
    // and shows 59s, while the price rounds to 10.
    clock->now = clock->now.AddMinutes(3 * 60 + 0.01 / 60);
    RunFrames(1);
    EXPECT_EQ(Timer(0), "59m 59s");
    EXPECT_EQ(Cost(0), "10");
    EXPECT_EQ(Slot(1).chestNameLabel->Text(), "Empty");
    EXPECT_FALSE(Slot(1).SkipButtonBound());
    EXPECT_FALSE(Slot(1).OpenButtonBound());
}

TEST_F(ChestSlotsControllerTest, ASlotNamesItsChestByTheShippedTermOfItsKind) {
    // Without the shipped terms the label shows the bare type name, as the test above expects with
    // BATTLE_NORMAL.
    UseShippedTerms();
    StartWith({ChestType::BATTLE_NORMAL, ChestType::TUTORIAL});
    EXPECT_EQ(Slot(0).chestNameLabel->Text(), "Battle Chest");
    EXPECT_EQ(Slot(1).chestNameLabel->Text(), "First Battle Chest");
    // Every kind a slot can hold has a name of its own.
    auto& localization = engine::i18n::Localization::Shared();
    for (ChestType type : Kestrune::ALL_CHEST_TYPES)
        EXPECT_TRUE(localization.GetTranslation(Kestrune::ChestTypeName(type)))
            << Kestrune::ChestTypeName(type);
}

TEST_F(ChestSlotsControllerTest, APaidSkipTakesTheGemsAndUnlocksInTheSameCall) {
    wallet = 100;
    StartWith({ChestType::BATTLE_NORMAL, ChestType::BATTLE_UNCOMMON});
    clock->now = clock->now.AddHours(1);
    // With one of its hours gone the second chest costs 30, which takes the wallet from 100 to 70.
    ASSERT_TRUE(TapPath("ChestSlots/Slot2/Skip"));
    EXPECT_EQ(wallet, 70);
    EXPECT_EQ(skipped, (std::vector<std::string>{"ChestTimerSkipped 30"}));
    EXPECT_FALSE(Slot(1).SkipButtonBound());
    // No frame has run since the tap, so the unlock and its save must have happened inside the
    // press and not in a later update.
    EXPECT_TRUE(bank.chestSlots()[1].unlocked);
    EXPECT_EQ(platform::ArrayPrefs::GetBoolArray(ChestBank::chestUnlockedBySlotKey),
              (std::vector<bool>{false, true, false, false}));
    // Passes when the second tap finds no button, and also when it finds one but leaves the wallet
    // at 70.
    EXPECT_FALSE(TapPath("ChestSlots/Slot2/Skip") && wallet != 70) << "a second tap pays nothing";
    RunFor(0.5);
    EXPECT_TRUE(bank.chestSlots()[1].unlocked);
    EXPECT_TRUE(Slot(1).OpenButtonBound());
    EXPECT_EQ(Timer(1), "");
    EXPECT_FALSE(bank.chestSlots()[0].unlocked);
}

TEST_F(ChestSlotsControllerTest, ASkipShortOfGemsSpendsNothingAndOffersTheGemsOfItsPrice) {
    // One gem short of the price of 40. The offer is then for the whole price, not for the one
    // missing gem.
    wallet = 39;
    StartWith({ChestType::BATTLE_NORMAL});
    ASSERT_TRUE(TapPath("ChestSlots/Slot1/Skip"));
    EXPECT_EQ(wallet, 39);
    EXPECT_EQ(offered, (std::vector<int>{40}));
    EXPECT_TRUE(skipped.empty());
    RunFor(1);
    EXPECT_FALSE(bank.chestSlots()[0].unlocked);
    EXPECT_TRUE(Slot(0).SkipButtonBound());
}

TEST_F(ChestSlotsControllerTest, AChestWhoseTimeIsOverSkipsForFreeBeforeItsTimerNotices) {
    StartWith({ChestType::BATTLE_NORMAL});
    // One second past the end. The single frame below refreshes the labels, and the price is now
    // 0, below the minimum of 1 that holds while time is left.
    clock->now = clock->now.AddHours(4).AddSeconds(1);
    RunFrames(1);
    EXPECT_EQ(Timer(0), "");
    EXPECT_EQ(Cost(0), "0");
    // Calls the handler directly. A free skip must neither offer gems nor raise the event that
    // reports gems spent.
    bar->OnSkipButtonPressed(0);
    EXPECT_TRUE(offered.empty());
    EXPECT_TRUE(skipped.empty());
    RunFor(0.5);
    EXPECT_TRUE(bank.chestSlots()[0].unlocked);
}

TEST_F(ChestSlotsControllerTest, OpeningEmptiesAndSavesTheSlotBeforeTheChestOpens) {
    StartWith({ChestType::TUTORIAL, ChestType::BATTLE_NORMAL});
    std::vector<int> savedAtOpening;
    // Reads the saved slots at the moment the chest opens. Had the slot been emptied afterwards,
    // the tutorial chest would still be in this array.
    chests.onOpen = [&](ChestType) {
        savedAtOpening = platform::ArrayPrefs::GetIntArray(ChestBank::chestsInSlotsKey);
    };
    // These two presses go straight to the handlers, which must themselves refuse a locked chest
    // and an empty slot, whatever the buttons are bound to.
    bar->OnOpenButtonPressed(1);  // still locked
    EXPECT_TRUE(chests.opened.empty());
    bar->OnSkipButtonPressed(2);  // empty
    EXPECT_TRUE(offered.empty());

    bank.UnlockChestSlot(0);
    ASSERT_TRUE(TapPath("ChestSlots/Slot1/Chest"));
    EXPECT_EQ(chests.opened, (std::vector<ChestType>{ChestType::TUTORIAL}));
    // An empty slot is saved as -1, and 11 is the saved value of the BATTLE_NORMAL chest that
    // stays in slot 1.
    EXPECT_EQ(savedAtOpening, (std::vector<int>{-1, 11, -1, -1}));
    EXPECT_EQ(platform::ArrayPrefs::GetBoolArray(ChestBank::chestUnlockedBySlotKey),
              (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(Slot(0).OpenButtonBound());
    EXPECT_FALSE(Slot(0).chestModel);
    // Whether the tap lands does not matter here, so its result is ignored and the count of opened
    // chests decides.
    TapPath("ChestSlots/Slot1/Chest");
    EXPECT_EQ(chests.opened.size(), 1u) << "an emptied slot opens nothing";
}

TEST_F(ChestSlotsControllerTest, AWonChestFliesToItsSlotWithoutItsSkipWhileInteractionIsOff) {
    StartWith({ChestType::BATTLE_NORMAL});
    bar->ToggleSlots(true, false);
    EXPECT_FALSE(Slot(0).SkipButtonBound());
    int arrived = 0;
    connections.push_back(bar->ChestArrivedAtSlot.Subscribe([&] { ++arrived; }));
    engine::GameObject* model = Create("WonChest");
    model->transform.SetPosition({100, 0, 0});
    // The bank has it from the win; the reward screen's model only flies.
    bank.AddChestToNextAvailableSlot(ChestType::BATTLE_SPECIAL);
    // Index 1 must match the slot the bank has just filled, which is the next free one after the
    // chest in slot 0.
    bar->AddExistingChestToSlot(ChestType::BATTLE_SPECIAL, model, 1);
    // Halfway through the flight the model has left x = 100 but has not arrived. At 1.1 s in total
    // it has, and the event has been raised once.
    RunFor(0.5);
    EXPECT_EQ(arrived, 0);
    EXPECT_LT(model->transform.Position().x, 100);
    RunFor(0.6);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(Slot(1).chestModel.Get(), model);
    EXPECT_EQ(model->transform.Position(), Slot(1).chestParent->transform.Position());
    RunFrames(2);
    EXPECT_TRUE(Slot(1).lockIcon->ActiveSelf());
    // Arrival must not bring the skip button back by itself. Both slots get theirs when
    // interaction is switched on again below.
    EXPECT_FALSE(Slot(1).SkipButtonBound());
    bar->ToggleSlots(true, true);
    EXPECT_TRUE(Slot(1).SkipButtonBound());
    EXPECT_TRUE(Slot(0).SkipButtonBound());
}

}  // namespace
