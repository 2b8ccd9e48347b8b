#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/Event.h"
#include "progression/ChestSlotData.h"
#include "wolves/ChestType.h"

// The four battle chest slots and their saved state. The hub creates and owns the one bank; the slot
// bar edits the slots in place through `chestSlots`. Every change is saved at once.
class ChestBank {
public:
    static constexpr int numSlots = 4;
    static constexpr std::string_view chestsInSlotsKey = "chestsInSlots";
    static constexpr std::string_view chestTimersBySlotKey = "chestTimersBySlot";
    // Spelled so: it is saved data.
    static constexpr std::string_view chestUnlockedBySlotKey = "chestUnlockedBySotKey";
    static constexpr int DEFAULT_NULL_CHEST_VALUE = -1;

    using Slots = std::array<ChestSlotData, numSlots>;

    // Loads the slots; a stored number that is no chest kind reads as an empty slot. Writes nothing.
    ChestBank();
    ~ChestBank();
    ChestBank(const ChestBank&) = delete;
    ChestBank& operator=(const ChestBank&) = delete;

    // The hub's bank; none outside the main scene.
    static ChestBank* Instance();

    Slots& chestSlots() { return slots_; }
    const Slots& chestSlots() const { return slots_; }

    // Starts the unlock delays of the loaded chests that still wait. Timed actions are made by the
    // scene's spawner, so the hub calls this once the scene's objects exist.
    void StartSavedTimers();

    // Into the first empty slot from 0, timed from now; with all four full nothing changes.
    void AddChestToNextAvailableSlot(Kestrune::ChestType chest);
    // An occupied slot's unlock time becomes now + its kind's wait; saved; its delay starts.
    void SetSlotUnlockTimer(int slotIndex);
    // The slot's delay fires at its next poll (not inside this call).
    void SkipSlotTimer(int slotIndex);
    void UnlockChestSlot(int slotIndex);
    // Empties the slot and saves; the caller clears `unlocked` first.
    void RemoveChestFromSlot(int slotNum);
    // The first empty slot, or -1 with all four full.
    int GetAvailableSlotIndex() const;
    void Save();

    engine::Event<ChestBank, int> ChestRemoved;
    engine::Event<ChestBank, Kestrune::ChestType, int> ChestAdded;
    engine::Event<ChestBank, int> chestUnlocked;

private:
    static bool ValidSlot(int slotIndex);
    void Load();
    void CreateChestTimer(int slotIndex);

    Slots slots_;
    // Read by the unlock actions, which live on the delays' own objects and may outlast the bank.
    std::shared_ptr<ChestBank*> self_;
};
