#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/Event.h"
#include "engine/Service.h"
#include "progression/chests/ChestSlotData.h"
#include "wolves/roster/ChestType.h"

// The four battle chest slots and their saved state, with the wins towards the next battle chest and
// the won chests waiting for a slot. The hub creates and owns the one bank; the slot bar edits the
// slots in place through `chestSlots`. Every change is saved at once.
class ChestBank {
public:
    static constexpr int numSlots = 4;
    static constexpr std::string_view chestsInSlotsKey = "chestsInSlots";
    static constexpr std::string_view chestTimersBySlotKey = "chestTimersBySlot";
    // Spelled so: it is saved data.
    static constexpr std::string_view chestUnlockedBySlotKey = "chestUnlockedBySotKey";
    static constexpr int DEFAULT_NULL_CHEST_VALUE = -1;
    // Second store: the wins counted towards the next battle chest.
    static constexpr std::string_view battlesTowardsChestKey = "numBattlesCompletedForChest";
    // Plain store, int array: the won chests waiting for a free slot, first won first.
    static constexpr std::string_view waitingChestsKey = "waitingBattleChests";
    // Second store: the one waiting chest of older saves, read once into the queue.
    static constexpr std::string_view legacyWaitingChestKey = "pendingBattleChest";

    // What one won battle brought: the count reached for the bar (`required` when a chest came,
    // the count then starting again), and the chest with the slot it went into (-1: it waits).
    struct BattleWin {
        int reached = 0;
        int required = 1;
        std::optional<Kestrune::ChestType> chest;
        int slot = -1;
    };

    using Slots = std::array<ChestSlotData, numSlots>;

    // Loads the slots; a stored number that is no chest kind reads as an empty slot, and a chest with no
    // readable unlock time waits again from now. Writes nothing.
    ChestBank();
    ~ChestBank();
    ChestBank(const ChestBank&) = delete;
    ChestBank& operator=(const ChestBank&) = delete;

    // The hub's bank; none outside the main scene.

    Slots& chestSlots() { return slots_; }
    const Slots& chestSlots() const { return slots_; }

    // Starts the unlock delays of the loaded chests that still wait. Timed actions are made by the
    // scene's spawner, so the hub calls this once the scene's objects exist.
    void StartSavedTimers();

    // Into the first empty slot from 0, timed from now; with all four full nothing changes.
    void AddChestToNextAvailableSlot(Kestrune::ChestType chest);
    // An occupied slot's unlock time becomes now + its kind's wait; saved; its delay starts.
    void SetSlotUnlockTimer(int slotIndex);
    // The slot's delay fires now: the slot is unlocked and saved inside this call.
    void SkipSlotTimer(int slotIndex);
    void UnlockChestSlot(int slotIndex);
    // Empties the slot and saves; the caller clears `unlocked` first.
    void RemoveChestFromSlot(int slotNum);
    // The first empty slot, or -1 with all four full.
    int GetAvailableSlotIndex() const;
    void Save();

    // Counts a won battle; at `battlesRequired` wins the chest is drawn and goes into the first free
    // slot or, with all four full, to the end of the waiting queue. Saved at once.
    BattleWin CountBattleWon(int battlesRequired);
    int BattlesTowardsChest() const { return battlesTowardsChest_; }
    const std::deque<Kestrune::ChestType>& WaitingChests() const { return waiting_; }
    // Waiting chests into the free slots, in the order they were won.
    void PlaceWaitingChests();

    engine::Event<ChestBank, int> ChestRemoved;
    engine::Event<ChestBank, Kestrune::ChestType, int> ChestAdded;
    engine::Event<ChestBank, int> chestUnlocked;

private:
    static bool ValidSlot(int slotIndex);
    void Load();
    void LoadWaitingChests();
    void SaveWaitingChests();
    void CreateChestTimer(int slotIndex);

    Slots slots_;
    int battlesTowardsChest_ = 0;
    std::deque<Kestrune::ChestType> waiting_;
    // Read by the unlock actions, which live on the delays' own objects and may outlast the bank.
    std::shared_ptr<ChestBank*> self_;
};
