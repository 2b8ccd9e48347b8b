/*
 * Exercises the bank of four chest slots: filling, waiting, unlocking, emptying, and saving to
 * preference arrays that a later bank reads back. A bank loads its slots in its constructor, so
 * tests of loading write the preferences or use up a first bank before building the one they
 * check, then call StartSavedTimers to set the saved waits going. Time has two parts here: the
 * fake clock decides whether a wait is over, and running frames gives the timers the chance to
 * notice. Events are recorded as lines of text, so a test can compare a whole sequence, including
 * the absence of anything extra.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ArrayPrefs.h"
#include "progression/ChestTestSupport.h"
#include "progression/chests/ChestBank.h"

using Kestrune::ChestType;
using platform::ArrayPrefs;

namespace {

class ChestBankTest : public test::ChestFixture {
protected:
    // Records every event of the bank as a line.
    void Listen(ChestBank& bank) {
        // Call this after the bank is built: events raised earlier aren't recorded. The handles go
        // into a member so that they last beyond this function.
        connections.push_back(bank.ChestAdded.Subscribe([this](ChestType type, int slot) {
            events.push_back("added " + std::string(Kestrune::ChestTypeName(type)) + " " +
                             std::to_string(slot));
        }));
        connections.push_back(bank.chestUnlocked.Subscribe(
            [this](int slot) { events.push_back("unlocked " + std::to_string(slot)); }));
        connections.push_back(bank.ChestRemoved.Subscribe(
            [this](int slot) { events.push_back("removed " + std::to_string(slot)); }));
    }
    // True if even one of the three arrays was written, so a false result means the bank has saved
    // nothing.
    static bool AnyChestKey() {
        return platform::Prefs::Plain().HasKey(ChestBank::chestsInSlotsKey) ||
               platform::Prefs::Plain().HasKey(ChestBank::chestTimersBySlotKey) ||
               platform::Prefs::Plain().HasKey(ChestBank::chestUnlockedBySlotKey);
    }

    std::vector<std::string> events;
    // Declared after events and therefore destroyed before it, since the callbacks behind these
    // handles write to that list.
    std::vector<engine::Connection> connections;
};

TEST_F(ChestBankTest, AFreshInstallHasFourEmptyLockedSlotsAndSavesNothing) {
    ChestBank bank;
    // Starting the timers and letting a second pass gives a bank that would write defaults the
    // opportunity to do so before the keys are checked.
    bank.StartSavedTimers();
    RunFor(1);
    for (const ChestSlotData& slot : bank.chestSlots()) {
        EXPECT_FALSE(slot.occupyingChestType);
        EXPECT_FALSE(slot.unlocked);
        EXPECT_FALSE(slot.timer);
    }
    EXPECT_EQ(bank.GetAvailableSlotIndex(), 0);
    EXPECT_FALSE(AnyChestKey());
}

TEST_F(ChestBankTest, ANewChestTakesTheFirstFreeSlotAndAFifthChangesNothing) {
    ChestBank bank;
    Listen(bank);
    bank.AddChestToNextAvailableSlot(ChestType::BATTLE_NORMAL);
    bank.AddChestToNextAvailableSlot(ChestType::TUTORIAL);
    bank.AddChestToNextAvailableSlot(ChestType::BATTLE_SPECIAL);
    bank.chestSlots()[1].occupyingChestType.reset();  // as the bar leaves a slot it opened
    // The removal is still announced although the slot's kind was already cleared by hand.
    bank.RemoveChestFromSlot(1);
    // Slots 1 and 3 are both free now. The chest goes to 1, the lowest free index, and not to the
    // one after the last chest.
    bank.AddChestToNextAvailableSlot(ChestType::BATTLE_UNCOMMON);
    EXPECT_EQ(events,
              (std::vector<std::string>{"added BATTLE_NORMAL 0", "added TUTORIAL 1", "added BATTLE_SPECIAL 2",
                                        "removed 1", "added BATTLE_UNCOMMON 1"}));
    // The array holds one kind number per slot, with -1 for an empty one: BATTLE_NORMAL 11,
    // BATTLE_UNCOMMON 12, BATTLE_SPECIAL 13, and nothing in slot 3.
    EXPECT_EQ(ArrayPrefs::GetIntArray(ChestBank::chestsInSlotsKey), (std::vector<int>{11, 12, 13, -1}));
    EXPECT_EQ(bank.chestSlots()[1].unlockDateTime, clock->now.AddHours(4));
    // The refilled slot gets a wait of its own. The fake clock stands at 10:00, so four hours end
    // at 14:00.
    EXPECT_EQ(ArrayPrefs::GetStringArray(ChestBank::chestTimersBySlotKey)[1], "01/02/2030 14:00:00");

    // Fills slot 3, the last free one. The list is then cleared so that only the fifth chest could
    // add to it.
    bank.AddChestToNextAvailableSlot(ChestType::HERO);
    events.clear();
    bank.AddChestToNextAvailableSlot(ChestType::RARE);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(bank.GetAvailableSlotIndex(), -1);
    // The last entry is still 4, the hero chest; the refused rare chest overwrote nothing.
    EXPECT_EQ(ArrayPrefs::GetIntArray(ChestBank::chestsInSlotsKey), (std::vector<int>{11, 12, 13, 4}));
}

TEST_F(ChestBankTest, TheWaitEndsAtTheTimersPollAndASkipUnlocksAndSavesInTheCall) {
    chests.hours = 0;  // an asset without a wait waits 4 hours
    ChestBank bank;
    Listen(bank);
    bank.AddChestToNextAvailableSlot(ChestType::BATTLE_NORMAL);
    // Two chests wait at the same time, so skipping one can be shown to leave the other locked.
    bank.AddChestToNextAvailableSlot(ChestType::BATTLE_NORMAL);
    EXPECT_EQ(bank.chestSlots()[0].unlockDateTime, clock->now.AddHours(4));
    events.clear();
    // In the frame it is paid for: a kill before the next poll keeps the unlock with the payment.
    bank.SkipSlotTimer(1);
    EXPECT_TRUE(bank.chestSlots()[1].unlocked);
    EXPECT_EQ(events, (std::vector<std::string>{"unlocked 1"}));
    EXPECT_EQ(ArrayPrefs::GetBoolArray(ChestBank::chestUnlockedBySlotKey),
              (std::vector<bool>{false, true, false, false}));
    // Long enough for the timers to poll. The skipped slot isn't announced a second time, and slot
    // 0 stays locked because the clock hasn't moved on far enough.
    RunFor(0.51);
    EXPECT_EQ(events, (std::vector<std::string>{"unlocked 1"}));

    // One second past the end of the wait. Moving the clock alone unlocks nothing; the frames run
    // next let the timer see it.
    clock->now = clock->now.AddHours(4).AddSeconds(1);
    RunFor(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"unlocked 1", "unlocked 0"}));
    EXPECT_TRUE(bank.chestSlots()[0].unlocked);
}

TEST_F(ChestBankTest, ASavedBankLoadsBackAndAChestOverdueSinceTheLastRunUnlocksSoonAfterTheStart) {
    {
        // This bank is gone before the second is built, so everything the second one knows comes
        // from the preferences.
        ChestBank bank;
        bank.AddChestToNextAvailableSlot(ChestType::BATTLE_NORMAL);
        bank.AddChestToNextAvailableSlot(ChestType::TUTORIAL);
        bank.UnlockChestSlot(1);
    }
    // One hour past the four-hour wait of slot 0.
    clock->now = clock->now.AddHours(5);
    ChestBank bank;
    Listen(bank);
    EXPECT_EQ(bank.chestSlots()[0].occupyingChestType, ChestType::BATTLE_NORMAL);
    EXPECT_FALSE(bank.chestSlots()[0].unlocked) << "the saved flag, not the clock, decides at load";
    EXPECT_EQ(bank.chestSlots()[1].occupyingChestType, ChestType::TUTORIAL);
    EXPECT_TRUE(bank.chestSlots()[1].unlocked);
    bank.StartSavedTimers();
    RunFor(0.51);
    // Slot 1 was already unlocked in the save, so only slot 0 is announced.
    EXPECT_EQ(events, (std::vector<std::string>{"unlocked 0"}));
}

TEST_F(ChestBankTest, AStoredNumberThatIsNoChestKindLoadsAsAnEmptySlot) {
    // 9 and 99 match no kind, while -1 is the ordinary mark for an empty slot. Only 11 is a real
    // chest.
    ArrayPrefs::SetIntArray(ChestBank::chestsInSlotsKey, std::vector<int>{9, 11, 99, -1});
    // The three true flags sit on slots that load empty and have to be ignored there.
    ArrayPrefs::SetBoolArray(ChestBank::chestUnlockedBySlotKey, {true, false, true, true});
    ChestBank bank;
    EXPECT_FALSE(bank.chestSlots()[0].occupyingChestType);
    EXPECT_FALSE(bank.chestSlots()[0].unlocked) << "an empty slot is never open";
    EXPECT_EQ(bank.chestSlots()[1].occupyingChestType, ChestType::BATTLE_NORMAL);
    EXPECT_FALSE(bank.chestSlots()[2].occupyingChestType);
    EXPECT_FALSE(bank.chestSlots()[3].occupyingChestType);
    EXPECT_EQ(bank.GetAvailableSlotIndex(), 0);
    EXPECT_TRUE(log.HasSubstring("unknown chest kind 9"));
}

// Damaged saved slots: no chest opens early because its time is lost, and no chest is lost.
TEST_F(ChestBankTest, DamagedSavedSlotsKeepTheirChestsWaiting) {
    const std::vector<int> four{11, 12, 13, 4};
    // Two hours after the fake clock's time and different from the renewed time below, so the
    // result shows whether a saved time was kept or replaced.
    const std::vector<std::string> later(4, "01/02/2030 12:00:00");
    struct Case {
        const char* name;
        std::vector<int> chests;
        // A function and not a list, because one case saves the timers as an array of the wrong
        // type.
        std::function<void()> timers;
        std::vector<int> loaded;               // the kinds in the four slots, -1 for none
        std::vector<std::string> unlockTimes;  // "" for an empty slot
        const char* logged;
    };
    const std::string again = "01/02/2030 14:00:00";  // now + 4 hours
    // A slot with a chest but no readable time gets a new full wait: with two timers saved, slots
    // 0 and 1 keep 12:00 while 2 and 3 get 14:00. With six chests the last two are dropped; with
    // two, the other slots load empty and their expected times aren't compared.
    const Case cases[] = {
        {"timers saved as a number array",
         four,
         [] {
             ArrayPrefs::SetIntArray(ChestBank::chestTimersBySlotKey, std::vector<int>{1, 2, 3, 4});
         },
         four,
         {again, again, again, again},
         "Chest slot 3 had no readable unlock time"},
        {"a timer that is no date",
         four,
         [&] {
             std::vector<std::string> times = later;
             times[2] = "31/31/2030 99:00:00";
             ArrayPrefs::SetStringArray(ChestBank::chestTimersBySlotKey, times);
         },
         four,
         {later[0], later[1], again, later[3]},
         "Chest slot 2 had no readable unlock time"},
        {"two timers for four chests",
         four,
         [&] {
             ArrayPrefs::SetStringArray(ChestBank::chestTimersBySlotKey,
                                        std::vector<std::string>{later[0], later[1]});
         },
         four,
         {later[0], later[1], again, again},
         "Chest slot 2 had no readable unlock time"},
        {"six chests",
         {11, 12, 13, 4, 5, 6},
         [&] { ArrayPrefs::SetStringArray(ChestBank::chestTimersBySlotKey, later); },
         four,
         later,
         "Saved chestsInSlots held 6 slots, not 4; the first 4 are kept"},
        {"two chests",
         {11, 12},
         [&] { ArrayPrefs::SetStringArray(ChestBank::chestTimersBySlotKey, later); },
         {11, 12, -1, -1},
         later,
         "Saved chestsInSlots held 2 slots, not 4; the missing slots are empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Arrays left by the previous case would otherwise be read by this one. The log is cleared
        // as well because two cases expect the same message, and the earlier one would satisfy the
        // later.
        platform::Prefs::ResetInMemory();
        log.Clear();
        ArrayPrefs::SetIntArray(ChestBank::chestsInSlotsKey, c.chests);
        ArrayPrefs::SetBoolArray(ChestBank::chestUnlockedBySlotKey, {false, false, false, false});
        c.timers();
        // Hides the fixture's list of the same name, so each case counts its own unlocks from
        // zero.
        std::vector<std::string> events;
        {
            ChestBank bank;
            auto unlocked = bank.chestUnlocked.Subscribe(
                [&events](int slot) { events.push_back("unlocked " + std::to_string(slot)); });
            bank.StartSavedTimers();
            RunFor(1);
            for (int i = 0; i < ChestBank::numSlots; ++i) {
                const ChestSlotData& slot = bank.chestSlots()[static_cast<std::size_t>(i)];
                // An empty slot is turned into -1 so that it compares directly with the table.
                const int kind = slot.occupyingChestType ? static_cast<int>(*slot.occupyingChestType) : -1;
                EXPECT_EQ(kind, c.loaded[static_cast<std::size_t>(i)]) << "slot " << i;
                EXPECT_FALSE(slot.unlocked) << "slot " << i;
                if (kind >= 0)
                    EXPECT_EQ(slot.unlockDateTime.ToText(), c.unlockTimes[static_cast<std::size_t>(i)])
                        << "slot " << i;
            }
        }
        // Even after a second of polling no slot may have opened, whichever way its time was
        // damaged.
        EXPECT_TRUE(events.empty()) << events.size() << " unlocked";
        EXPECT_TRUE(log.HasSubstring(c.logged));
    }
}

}  // namespace
