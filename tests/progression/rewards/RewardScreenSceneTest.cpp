/*
 * Plays the reward screen, chest slots and prize grants in the booted main scene, mostly by
 * tapping buttons and letting game time run. A battle win is first counted by the chest bank,
 * which decides on a chest and its slot, and the screen then shows that result. Hunts work the
 * same way: the screen is handed an amount already granted and must not grant it again. Several
 * tests boot the game a second time to check what was saved, and then have to look up the scene's
 * objects and services afresh.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/OversightModel.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIInput.h"
#include "game/MainSceneFixture.h"
#include "game/ScopedVipStore.h"
#include "habitats/IShopNavigator.h"
#include "platform/ArrayPrefs.h"
#include "progression/chests/ChestBank.h"
#include "progression/chests/ChestController.h"
#include "progression/chests/ChestSlotsController.h"
#include "progression/chests/IChestService.h"
#include "progression/rewards/RewardScreenController.h"
#include "progression/shop/ShopView.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/TabSwitcher.h"
#include "ui/framework/ViewNames.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/roster/CharacterManager.h"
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
        // Counts exits on the screen of the first boot. Find does not subscribe again, so tests
        // that restart the game check the count before doing so.
        exited = rewards->PostBattleScreenExited.Subscribe([this] { ++exits; });
    }
    ~RewardScreenSceneTest() override { CharacterManager::Instance().ClearCachedCharacterData(); }

    // Called again after a restart, because the old pointers belong to the scene that was left. It
    // is a separate void function since the ASSERT macros return from their caller, which a
    // constructor does not allow.
    void Find() {
        rewards = engine.FindObjectOfType<RewardScreenController>(true);
        slots = engine.FindObjectOfType<ChestSlotsController>(true);
        ASSERT_NE(rewards, nullptr);
        ASSERT_NE(slots, nullptr);
    }
    static bool Tap(const std::string& button) {
        return engine::ui::UIInput::TapPath("UI Root/RewardScreen/Parent/" + button);
    }
    // A won battle, counted as the battle state counts it, up to the continue button: the chest, when
    // one is won, flown into its slot.
    void WinBattle(bool collect = true) {
        // The bank has to count the win first: its result tells the screen whether there is a
        // chest and which slot it goes to.
        rewards->ShowPostBattleVictoryScreen(
            engine::Service<ChestBank>::Find()->CountBattleWon(rewards->battlesReqForChest));
        RunFor(4);
        if (collect && Tap("Collect")) RunFor(1.5);
        // The continue button cannot be tapped when the chest found no free slot; the dialog's Ok
        // button then ends the screen instead.
        if (!Tap("Continue")) {
            RunFor(3);  // the no-free-slot dialog comes 2 s after the chest
            ASSERT_TRUE(Tap("NoSlots/Ok"));
        }
        RunFor(1.5);
    }
    // The meat range is set on the prey alone; the granted amount is passed to the screen
    // separately by the test.
    AnimalPrey* Prey(int minMeat, int maxMeat) {
        AnimalPrey* prey = nullptr;
        Build([&] { prey = Create("Rabbit_test")->AddComponent<AnimalPrey>(); });
        prey->MinMeat = minMeat;
        prey->MaxMeat = maxMeat;
        return prey;
    }
    std::string Amount() {
        engine::GameObject* amount = engine.Find("UI Root/RewardScreen/Parent/Meat/Amount");
        // A missing label gives an empty text, so the comparison fails instead of dereferencing
        // null.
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
    ChestBank* bank = engine::Service<ChestBank>::Find();
    EXPECT_EQ(bank->chestSlots()[0].occupyingChestType, ChestType::TUTORIAL);
    EXPECT_EQ(bank->chestSlots()[1].occupyingChestType, ChestType::TUTORIAL);
    EXPECT_EQ(platform::ArrayPrefs::GetIntArray(ChestBank::chestsInSlotsKey),
              (std::vector<int>{14, 14, -1, -1}));
    // The default of -1 tells a saved zero from a key that was never written.
    EXPECT_EQ(Second().GetInt(ChestBank::battlesTowardsChestKey, -1), 0);
    EXPECT_TRUE(slots->interactionEnabled);
}

TEST_F(RewardScreenSceneTest, TheThirdOfThreeWinsGivesTheChestAndSavesZero) {
    rewards->battlesReqForChest = 3;
    WinBattle();
    EXPECT_EQ(Second().GetInt(ChestBank::battlesTowardsChestKey, -1), 1);
    WinBattle();
    EXPECT_EQ(Second().GetInt(ChestBank::battlesTowardsChestKey, -1), 2);
    // Slot 0 is still free after two wins. The third win fills it, which moves the next free index
    // to 1 and sets the saved count back to 0.
    EXPECT_EQ(engine::Service<ChestBank>::Find()->GetAvailableSlotIndex(), 0);
    WinBattle();
    EXPECT_EQ(Second().GetInt(ChestBank::battlesTowardsChestKey, -1), 0);
    EXPECT_EQ(engine::Service<ChestBank>::Find()->GetAvailableSlotIndex(), 1);
}

// The scene's chest service with the battle chests' draw scripted, so chests of a queue tell apart.
class ScriptedDraw : public IChestService {
public:
    // The real service is looked up before this object registers in its place, so the forwarding
    // calls below reach the real one and not themselves.
    explicit ScriptedDraw(std::vector<ChestType> draws)
        : real_(engine::Service<IChestService>::Find()), draws_(std::move(draws)) {
        engine::Service<IChestService>::Register(this);
    }
    // Puts the real service back, so the object has to go out of scope before the game is booted
    // again.
    ~ScriptedDraw() override { engine::Service<IChestService>::Register(real_); }
    double HoursToOpen(ChestType type) override { return real_->HoursToOpen(type); }
    int UnlockCost(ChestType type) override { return real_->UnlockCost(type); }
    std::string ModelTemplate(ChestType type) override { return real_->ModelTemplate(type); }
    // Hands out the scripted chests in order; one draw more than scripted throws from at().
    ChestType BattleChestToGive() override { return draws_.at(next_++); }
    void OpenChest(ChestType type) override { real_->OpenChest(type); }

private:
    IChestService* real_;
    std::vector<ChestType> draws_;
    std::size_t next_ = 0;
};

// Four full slots: each of three chests waits, in the order won, and lands in the next slot that
// frees; a restart keeps the queue.
TEST_F(RewardScreenSceneTest, ChestsWonWithEverySlotFullWaitInOrderForTheSlotsThatFree) {
    ChestBank* bank = engine::Service<ChestBank>::Find();
    for (int i = 0; i < 4; ++i) bank->AddChestToNextAvailableSlot(ChestType::BATTLE_NORMAL);
    rewards->battlesReqForChest = 1;
    const std::vector<ChestType> won{ChestType::BATTLE_UNCOMMON, ChestType::BATTLE_SPECIAL,
                                     ChestType::TUTORIAL};
    {
        // The block ends the scripted draw before the restart below.
        ScriptedDraw draws(won);
        for (std::size_t n = 0; n < won.size(); ++n) {
            // Counted with a requirement of 1, so each win earns a chest, and slot -1 says that it
            // had to wait.
            const ChestBank::BattleWin win = bank->CountBattleWon(1);
            ASSERT_EQ(win.chest, won[n]);
            ASSERT_EQ(win.slot, -1);
            rewards->ShowPostBattleVictoryScreen(win);
            // Covers the chest's flight and the dialog that follows it, the same 4 plus 3 seconds
            // WinBattle allows.
            RunFor(7);
            ASSERT_TRUE(Tap("NoSlots/Ok"));
            RunFor(1.5);
        }
    }
    EXPECT_EQ(exits, 3);
    // The queue is saved as enum values in the order won: uncommon 12, special 13, tutorial 14.
    EXPECT_EQ(platform::ArrayPrefs::GetIntArray(ChestBank::waitingChestsKey), (std::vector<int>{12, 13, 14}));

    Boot();
    // Waits for the old scene to be left first; otherwise its state could be taken for that of the
    // new one.
    ASSERT_TRUE(RunUntil([this] { return engine.ActiveSceneName() != "MainScene"; }));
    ASSERT_TRUE(RunUntilNormal());
    Find();
    // The slot bar must have started before its open handler is called directly below.
    ASSERT_TRUE(RunUntil([this] { return slots->Started(); }, 2));
    bank = engine::Service<ChestBank>::Find();
    ASSERT_EQ(bank->WaitingChests(), (std::deque<ChestType>(won.begin(), won.end())));
    // Slots are freed out of numerical order on purpose: the first chest won goes to slot 2, the
    // second to 0 and the third to 3, so placement follows the freeing and not the slot number.
    // Slot 1 is never opened and keeps its chest.
    for (int slot : {2, 0, 3}) {
        bank->UnlockChestSlot(slot);
        slots->OnOpenButtonPressed(slot);
        RunFor(8);
        // The opening's show is put away so the next slot can open.
        while (engine::ui::UIInput::TapPath("UI Root/ChestPopUp/TapCatcher")) RunFor(1);
    }
    EXPECT_EQ(bank->chestSlots()[2].occupyingChestType, ChestType::BATTLE_UNCOMMON);
    EXPECT_EQ(bank->chestSlots()[0].occupyingChestType, ChestType::BATTLE_SPECIAL);
    EXPECT_EQ(bank->chestSlots()[3].occupyingChestType, ChestType::TUTORIAL);
    EXPECT_TRUE(bank->WaitingChests().empty());
    EXPECT_TRUE(platform::ArrayPrefs::GetIntArray(ChestBank::waitingChestsKey).empty());
}

// A save of the single waiting chest keeps it: it is read into the queue, ahead of any other, and the
// old key goes when the queue is next saved.
TEST_F(RewardScreenSceneTest, AnOlderSavesWaitingChestIsReadOnceIntoTheQueue) {
    ChestBank* bank = engine::Service<ChestBank>::Find();
    for (int i = 0; i < 4; ++i) bank->AddChestToNextAvailableSlot(ChestType::BATTLE_NORMAL);
    // Written while all four slots are full, so the chest cannot simply move into a slot after the
    // restart.
    Second().SetInt(ChestBank::legacyWaitingChestKey, static_cast<int>(ChestType::BATTLE_SPECIAL));
    Boot();
    ASSERT_TRUE(RunUntil([this] { return engine.ActiveSceneName() != "MainScene"; }));
    ASSERT_TRUE(RunUntilNormal());
    RunFrames(2);
    Find();
    bank = engine::Service<ChestBank>::Find();
    ASSERT_EQ(bank->WaitingChests(), (std::deque<ChestType>{ChestType::BATTLE_SPECIAL}));
    // Queues a second chest, which saves the queue; that save is what removes the old key. The
    // kind drawn is random, so just the size and the front are checked.
    bank->CountBattleWon(1);
    ASSERT_EQ(bank->WaitingChests().size(), 2u);
    EXPECT_EQ(bank->WaitingChests().front(), ChestType::BATTLE_SPECIAL);
    EXPECT_FALSE(Second().HasKey(ChestBank::legacyWaitingChestKey));
    EXPECT_EQ(platform::ArrayPrefs::GetIntArray(ChestBank::waitingChestsKey).size(), 2u);
}

// The screen shows what the kill granted; the collect button, pressed twice, only ends it.
TEST_F(RewardScreenSceneTest, AHuntScreenShowsTheGrantedMeatAndCollectOnlyEndsItASecondLater) {
    const int before = SupplyContainer::MeatSupply().Amount();
    rewards->ShowHuntRewardSequence(*Prey(10, 12), {11, false});
    RunFor(2.1);
    EXPECT_EQ(Amount(), "11");
    ASSERT_TRUE(Tap("Collect"));
    Tap("Collect");
    // The exit is due one second after the tap: none at 0.9 seconds, and exactly one at 1.1
    // although the button was tapped twice.
    RunFor(0.9);
    EXPECT_EQ(exits, 0);
    RunFor(0.2);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(SupplyContainer::MeatSupply().Amount(), before) << "the screen grants nothing";
}

TEST_F(RewardScreenSceneTest, AVipHuntShowsTheUndoubledMeatAndCountsUpToTheDoubledAmount) {
    test::ScopedVipStore store(true);
    // The 22 is the granted amount with the doubling already in it, so the screen begins at
    // 22/2=11 and counts up to 22.
    rewards->ShowHuntRewardSequence(*Prey(10, 12), {22, true});
    RunFor(0.7);
    EXPECT_EQ(Amount(), "11");
    RunFor(2);
    EXPECT_EQ(Amount(), "22");
    ASSERT_TRUE(Tap("Collect"));
}

TEST_F(RewardScreenSceneTest, TheBecomeVipButtonEndsTheHuntAtOnceAndOpensTheVipTab) {
    const int before = SupplyContainer::MeatSupply().Amount();
    rewards->ShowHuntRewardSequence(*Prey(10, 12), {10, false});
    RunFor(2.1);
    ASSERT_TRUE(Tap("BecomeVIP/Button"));
    // Checked with no time run since the tap, which is what makes the exit immediate. The shop
    // view does need the second that follows.
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(SupplyContainer::MeatSupply().Amount(), before);
    RunFor(1);
    EXPECT_EQ(engine::Service<MainSceneUIManager>::Find()->CurrentViewName(), ViewNames::Shop);
    auto* shop = engine.FindObjectOfType<ShopView>(true);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->tabShopUI->CurrentTabIndex(), IShopNavigator::VIP_TAB);
    // Looks at the first child of the tab's content, so it tests what is really visible and not
    // just which index the switcher reports.
    const auto shown = [&](int tab) {
        return shop->tabShopUI->tabs[static_cast<std::size_t>(tab)]
            .tabContent->transform.Child(0)
            ->Owner()
            .ActiveInHierarchy();
    };
    EXPECT_TRUE(shown(IShopNavigator::VIP_TAB));
    EXPECT_FALSE(shown(IShopNavigator::WOLF_TAB));
    // The hunt has already ended, so a late tap, whether or not it lands, must leave the meat
    // unchanged.
    Tap("Collect");
    EXPECT_EQ(SupplyContainer::MeatSupply().Amount(), before);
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
    ASSERT_EQ(engine::Service<ChestBank>::Find()->chestSlots()[0].occupyingChestType, ChestType::TUTORIAL);
    const std::vector<int> before = Supplies();
    // The tap itself may land on the locked chest; what must not follow is a list of prizes, which
    // is read after the tap.
    ASSERT_FALSE(engine::ui::UIInput::TapPath("UI Root/Screens/Main/ChestSlots/Slot1/Chest") &&
                 engine::Service<ChestController>::Find()->LastPrizes().size() > 0)
        << "a locked chest does not open";
    // Four hours and one second in microseconds, 14,401,000,000 in total. That is more than a
    // 32-bit int holds, hence the LL on the first factor.
    clock.Advance(4LL * 3600 * 1000000 + 1000000);
    // Gives the scene time to notice that the chest's time is over and mark the slot unlocked.
    RunFor(0.6);
    ASSERT_TRUE(engine::Service<ChestBank>::Find()->chestSlots()[0].unlocked);
    ASSERT_TRUE(engine::ui::UIInput::TapPath("UI Root/Screens/Main/ChestSlots/Slot1/Chest"));
    RunFor(1);
    const std::vector<int> after = Supplies();
    EXPECT_NE(after, before) << "the tutorial chest's prizes are granted";
    EXPECT_FALSE(engine::Service<ChestBank>::Find()->chestSlots()[0].occupyingChestType);

    Boot();
    ASSERT_TRUE(RunUntil([this] { return engine.ActiveSceneName() != "MainScene"; }));
    ASSERT_TRUE(RunUntilNormal());
    RunFrames(2);
    // Equal amounts after the restart mean the prizes were saved and not granted a second time.
    EXPECT_EQ(Supplies(), after);
    for (const ChestSlotData& slot : engine::Service<ChestBank>::Find()->chestSlots())
        EXPECT_FALSE(slot.occupyingChestType);
}

}  // namespace

namespace {

TEST_F(RewardScreenSceneTest, AGrantThroughTheHubIsSavedAtOnceAndItsIconsOnlyShowIt) {
    const int before = SupplyContainer::MeatSupply().Amount();
    OversightModel::Instance()->AddResourcesToBankFromReward(0, 0, 0, 50);
    OversightModel::Instance()->AddResourcesToBankFromReward(0, 0, 0, 5);
    // The two grants add up to 55 at once, before any frame has run.
    EXPECT_EQ(SupplyContainer::MeatSupply().Amount(), before + 55);
    EXPECT_EQ(Second().GetInt("MeatSupply"), before + 55) << "saved before any icon lands";
    CollectController* collect = engine::Service<CollectController>::Find();
    ASSERT_NE(collect, nullptr);
    EXPECT_GT(collect->IconsInFlight(), 0);
    RunFor(8);
    // Landed reports the meat the icons carried, not how many icons flew. It matches both grants
    // together while the supply stays where it was.
    EXPECT_EQ(collect->Landed(CollectController::MEAT), 55);
    EXPECT_EQ(SupplyContainer::MeatSupply().Amount(), before + 55) << "the icons add nothing more";
}

}  // namespace
