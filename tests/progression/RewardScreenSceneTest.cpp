/*
 * Plays the reward screen in the booted main scene, after won battles and after hunts, and follows
 * the rewards into chest slots, supplies and saved settings. The fixture finds the screen and the
 * slot bar and counts each exit from the screen. WinBattle taps through a whole victory, while the
 * hunt tests run the clock in small steps to look between the stages. The later tests go on to
 * open a won chest, restart the game and follow a grant whose icons are still flying.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/OversightModel.h"
#include "game/ScopedVipStore.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIInput.h"
#include "game/MainSceneFixture.h"
#include "habitats/IShopNavigator.h"
#include "platform/ArrayPrefs.h"
#include "progression/ChestBank.h"
#include "progression/ChestController.h"
#include "progression/ChestSlotsController.h"
#include "progression/RewardScreenController.h"
#include "progression/ShopView.h"
#include "ui/MainSceneUIManager.h"
#include "ui/TabSwitcher.h"
#include "ui/ViewNames.h"
#include "wolves/CharacterManager.h"
#include "wolves/Supply.h"
#include "wolves/SupplyContainer.h"
#include "world/AnimalPrey.h"
#include "world/CollectController.h"

using namespace Kestrune;

namespace {

// The booted main scene with its reward screen and chest slot bar.
class RewardScreenSceneTest : public test::MainSceneFixture {
protected:
    RewardScreenSceneTest() {
        CharacterManager::Instance().ClearCachedCharacterData();
        EXPECT_TRUE(StartMainScene());
        Find();
        exited = rewards->PostBattleScreenExited.Subscribe([this] { ++exits; });
    }
    ~RewardScreenSceneTest() override { CharacterManager::Instance().ClearCachedCharacterData(); }

    // A void method because ASSERT_NE returns from the function it stands in, which a constructor
    // does not allow.
    void Find() {
        rewards = engine.FindObjectOfType<RewardScreenController>(true);
        slots = engine.FindObjectOfType<ChestSlotsController>(true);
        ASSERT_NE(rewards, nullptr);
        ASSERT_NE(slots, nullptr);
    }
    static bool Tap(const std::string& button) {
        return engine::ui::UIInput::TapPath("UI Root/RewardScreen/Parent/" + button);
    }
    // A won battle up to the continue button: the chest, when one is won, put into its slot.
    void WinBattle(bool collect = true) {
        rewards->ShowPostBattleVictoryScreen();
        RunFor(4);
        // A win without a chest has no collect step to wait for; the tap then returns false and
        // the wait is skipped.
        if (collect && Tap("Collect")) RunFor(1.5);
        // Continue cannot be tapped when the chest found no slot. The way out is then the dialog's
        // own button, so both paths end with the screen left.
        if (!Tap("Continue")) {
            RunFor(3);  // the no-free-slot dialog comes 2 s after the chest
            ASSERT_TRUE(Tap("NoSlots/Ok"));
        }
        RunFor(1.5);
    }
    // The upper bound is exclusive: a prey of 10 to 12 gives 10 or 11 meat, which is why the tests
    // accept just these two.
    AnimalPrey* Prey(int minMeat, int maxMeat) {
        AnimalPrey* prey = nullptr;
        Build([&] { prey = Create("Rabbit_test")->AddComponent<AnimalPrey>(); });
        prey->MinMeat = minMeat;
        prey->MaxMeat = maxMeat;
        return prey;
    }
    // Gives an empty text when the label is not found; std::stoi in the callers then throws, and
    // the test fails there.
    std::string Amount() {
        engine::GameObject* amount = engine.Find("UI Root/RewardScreen/Parent/Meat/Amount");
        return amount ? amount->GetComponent<engine::ui::Label>()->Text() : "";
    }

    RewardScreenController* rewards = nullptr;
    ChestSlotsController* slots = nullptr;
    int exits = 0;
    engine::Connection exited;
};

TEST_F(RewardScreenSceneTest, AtLevelOneEveryWinPutsTheTutorialChestIntoTheNextSlot) {
    WinBattle();
    WinBattle();
    EXPECT_EQ(exits, 2);
    ChestBank* bank = ChestBank::Instance();
    EXPECT_EQ(bank->chestSlots()[0].occupyingChestType, ChestType::TUTORIAL);
    EXPECT_EQ(bank->chestSlots()[1].occupyingChestType, ChestType::TUTORIAL);
    // In the saved array 14 stands for the tutorial chest and -1 for an empty slot.
    EXPECT_EQ(platform::ArrayPrefs::GetIntArray(ChestBank::chestsInSlotsKey),
              (std::vector<int>{14, 14, -1, -1}));
    EXPECT_EQ(Second().GetInt(RewardScreenController::NUM_BATTLES_KEY, -1), 0);
    EXPECT_TRUE(slots->interactionEnabled);
}

TEST_F(RewardScreenSceneTest, TheThirdOfThreeWinsGivesTheChestAndSavesZero) {
    // Three wins save 1, then 2, then 0. The first free slot stays 0 until the third win fills it,
    // and then moves to 1.
    rewards->battlesReqForChest = 3;
    WinBattle();
    EXPECT_EQ(Second().GetInt(RewardScreenController::NUM_BATTLES_KEY, -1), 1);
    WinBattle();
    EXPECT_EQ(Second().GetInt(RewardScreenController::NUM_BATTLES_KEY, -1), 2);
    EXPECT_EQ(ChestBank::Instance()->GetAvailableSlotIndex(), 0);
    WinBattle();
    EXPECT_EQ(Second().GetInt(RewardScreenController::NUM_BATTLES_KEY, -1), 0);
    EXPECT_EQ(ChestBank::Instance()->GetAvailableSlotIndex(), 1);
}

TEST_F(RewardScreenSceneTest, AChestWonWithEverySlotFullWaitsForTheNextFreeSlot) {
    // Fills all four slots, so the win below has to leave through the no-slot dialog and store its
    // chest as pending.
    for (int i = 0; i < 4; ++i) ChestBank::Instance()->AddChestToNextAvailableSlot(ChestType::BATTLE_NORMAL);
    WinBattle();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Second().GetInt(RewardScreenController::PENDING_CHEST_KEY, -1), 14);
    ChestBank& bank = *ChestBank::Instance();
    bank.UnlockChestSlot(2);
    // Opening slot 2 frees it, and the waiting chest must move in within this same call, since no
    // frame runs before the checks. The pending key goes at that moment too; if it stayed, the
    // chest could be handed out again.
    slots->OnOpenButtonPressed(2);
    EXPECT_EQ(bank.chestSlots()[2].occupyingChestType, ChestType::TUTORIAL);
    EXPECT_FALSE(Second().HasKey(RewardScreenController::PENDING_CHEST_KEY));
}

TEST_F(RewardScreenSceneTest, AHuntGrantsItsMeatOnceOnCollectAndEndsASecondLater) {
    const int before = SupplyContainer::MeatSupply().Amount();
    rewards->ShowHuntRewardSequence(*Prey(10, 12));
    RunFor(2.1);
    const int meat = std::stoi(Amount());
    EXPECT_TRUE(meat == 10 || meat == 11) << meat;
    // The amount is already on the screen, but nothing may be granted before the press.
    EXPECT_EQ(SupplyContainer::MeatSupply().Amount(), before);
    ASSERT_TRUE(Tap("Collect"));
    // The result is ignored on purpose: whether or not the second press lands, the meat must be
    // added only once.
    Tap("Collect");
    EXPECT_EQ(SupplyContainer::MeatSupply().Amount(), before + meat);
    // No exit at 0.9 seconds and one at 1.1 brackets the delay of a second after collecting.
    RunFor(0.9);
    EXPECT_EQ(exits, 0);
    RunFor(0.2);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(SupplyContainer::MeatSupply().Amount(), before + meat) << "a double press grants once";
}

TEST_F(RewardScreenSceneTest, AVipHuntShowsTheUndoubledMeatAndCountsUpToTheDoubledAmount) {
    test::ScopedVipStore store(true);
    const int before = SupplyContainer::MeatSupply().Amount();
    rewards->ShowHuntRewardSequence(*Prey(10, 12));
    // Early enough to read the amount before the count-up. By 2.7 seconds the label must show
    // twice as much, such as 20 after 10, and collecting grants that doubled amount.
    RunFor(0.7);
    const int shown = std::stoi(Amount());
    EXPECT_TRUE(shown == 10 || shown == 11) << shown;
    RunFor(2);
    EXPECT_EQ(std::stoi(Amount()), 2 * shown);
    ASSERT_TRUE(Tap("Collect"));
    EXPECT_EQ(SupplyContainer::MeatSupply().Amount(), before + 2 * shown);
}

TEST_F(RewardScreenSceneTest, TheBecomeVipButtonGrantsTheMeatEndsTheHuntAtOnceAndOpensTheVipTab) {
    const int before = SupplyContainer::MeatSupply().Amount();
    rewards->ShowHuntRewardSequence(*Prey(10, 12));
    RunFor(2.1);
    const int meat = std::stoi(Amount());
    ASSERT_TRUE(Tap("BecomeVIP/Button"));
    // Checked before another frame runs: this button ends the hunt without the second that Collect
    // waits.
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(SupplyContainer::MeatSupply().Amount(), before + meat);
    RunFor(1);
    EXPECT_EQ(MainSceneUIManager::Instance()->CurrentViewName(), ViewNames::Shop);
    auto* shop = engine.FindObjectOfType<ShopView>(true);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->tabShopUI->CurrentTabIndex(), IShopNavigator::VIP_TAB);
    // Looks at whether the tab's first content object is really active, because the tab index
    // alone could be right while the wrong page is on view.
    const auto shown = [&](int tab) {
        return shop->tabShopUI->tabs[static_cast<std::size_t>(tab)]
            .tabContent->transform.Child(0)
            ->Owner()
            .ActiveInHierarchy();
    };
    EXPECT_TRUE(shown(IShopNavigator::VIP_TAB));
    EXPECT_FALSE(shown(IShopNavigator::WOLF_TAB));
    // A late press on Collect must not pay the same meat again.
    Tap("Collect");
    EXPECT_EQ(SupplyContainer::MeatSupply().Amount(), before + meat);
}

}  // namespace

namespace {

// Gold, gems and meat in one vector, so a single comparison notices a change in any of them.
std::vector<int> Supplies() {
    return {SupplyContainer::GoldSupply().Amount(), SupplyContainer::GemSupply().Amount(),
            SupplyContainer::MeatSupply().Amount()};
}

TEST_F(RewardScreenSceneTest, AWonChestWaitsInItsSlotOpensWhenItsTimeIsOverAndARestartKeepsThePrizes) {
    WinBattle();
    ASSERT_EQ(ChestBank::Instance()->chestSlots()[0].occupyingChestType, ChestType::TUTORIAL);
    const std::vector<int> before = Supplies();
    // Fails only if the tap lands and prizes exist as well; a tap that lands on the locked chest
    // without giving anything is accepted.
    ASSERT_FALSE(engine::ui::UIInput::TapPath("UI Root/Screens/Main/ChestSlots/Slot1/Chest") &&
                 ChestController::Instance()->LastPrizes().size() > 0)
        << "a locked chest does not open";
    // Four hours and one second in microseconds. The product is over 14 billion, beyond a 32-bit
    // int, so the LL has to stand on the first factor.
    clock.Advance(4LL * 3600 * 1000000 + 1000000);
    // Moving the clock alone changes no slot; the scene needs some running time to notice that the
    // wait is over.
    RunFor(0.6);
    ASSERT_TRUE(ChestBank::Instance()->chestSlots()[0].unlocked);
    ASSERT_TRUE(engine::ui::UIInput::TapPath("UI Root/Screens/Main/ChestSlots/Slot1/Chest"));
    RunFor(1);
    const std::vector<int> after = Supplies();
    EXPECT_NE(after, before) << "the tutorial chest's prizes are granted";
    EXPECT_FALSE(ChestBank::Instance()->chestSlots()[0].occupyingChestType);

    Boot();
    // Waits for the old main scene to go first, so that the checks below read the restarted game.
    // The pointers the fixture found belong to the scene before the restart, so from here on the
    // test uses only the supplies and the bank's current instance.
    ASSERT_TRUE(RunUntil([this] { return engine.ActiveSceneName() != "MainScene"; }));
    ASSERT_TRUE(RunUntilNormal());
    RunFrames(2);
    // Equal to the amounts after the opening: the prizes were saved, and the restart neither loses
    // them nor grants them twice. The slots must stay empty for the same reason.
    EXPECT_EQ(Supplies(), after);
    for (const ChestSlotData& slot : ChestBank::Instance()->chestSlots())
        EXPECT_FALSE(slot.occupyingChestType);
}

}  // namespace

namespace {

TEST_F(RewardScreenSceneTest, AGrantThroughTheHubIsSavedAtOnceAndItsIconsOnlyShowIt) {
    const int before = SupplyContainer::MeatSupply().Amount();
    OversightModel::Instance()->AddResourcesToBankFromReward(0, 0, 0, 50);
    // Two grants in a row, 50 and 5, must add up to 55 in both the supply and the save before a
    // single frame has run.
    OversightModel::Instance()->AddResourcesToBankFromReward(0, 0, 0, 5);
    EXPECT_EQ(SupplyContainer::MeatSupply().Amount(), before + 55);
    EXPECT_EQ(Second().GetInt("MeatSupply"), before + 55) << "saved before any icon lands";
    CollectController* collect = CollectController::Instance();
    ASSERT_NE(collect, nullptr);
    EXPECT_GT(collect->IconsInFlight(), 0);
    RunFor(8);
    // The icons that landed stand for the full 55, yet the supply stays where it was: they display
    // the grant and do not carry it.
    EXPECT_EQ(collect->Landed(CollectController::MEAT), 55);
    EXPECT_EQ(SupplyContainer::MeatSupply().Amount(), before + 55) << "the icons add nothing more";
}

}  // namespace
