/*
 * Keeps the battle chest slots, the win counter and the queue of waiting chests, and mirrors them
 * to the preference stores. The constructor restores the state without starting any countdown;
 * StartSavedTimers does that later, when a spawner exists. A won chest goes through
 * AddChestToNextAvailableSlot, which stamps the unlock time, saves and starts a delay whose action
 * calls UnlockChestSlot. Emptying a slot pulls the next waiting chest in. Events are raised after
 * the state they report has been saved, so listeners can read the bank directly.
 */
#include "progression/chests/ChestBank.h"

#include <optional>
#include <string>
#include <vector>

#include "core/time/SavedEndTime.h"
#include "core/time/TimeDelay.h"
#include "core/time/TimeDelaySpawner.h"
#include "core/time/TimeProvider.h"
#include "engine/Log.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "progression/chests/IChestService.h"

using Kestrune::ChestType;

namespace {

// The wait a chest of the kind asks for; with no chest service the assets' own default.
double HoursToOpen(ChestType type) {
    constexpr double DEFAULT_HOURS = 4;
    Kestrune::IChestService* service = engine::Service<Kestrune::IChestService>::Find();
    // A service that answers 0 or less is treated like no service: both give 4 hours, so no chest
    // gets an unlock time of now or earlier from here.
    const double hours = service ? service->HoursToOpen(type) : DEFAULT_HOURS;
    return hours > 0 ? hours : DEFAULT_HOURS;
}

}  // namespace

// Registered last, so whoever finds the bank through the service sees its slots and queue already
// loaded.
ChestBank::ChestBank() : self_(std::make_shared<ChestBank*>(this)) {
    Load();
    LoadWaitingChests();
    engine::Service<ChestBank>::Register(this);
}

// Clearing the shared pointer disarms the delays that are still running: their actions hold a copy
// of `self_`, read null from it and do nothing.
ChestBank::~ChestBank() {
    *self_ = nullptr;
    engine::Service<ChestBank>::Unregister(this);
}

// Slots run from 0 to 3. A bad index is logged here, so callers just return.
bool ChestBank::ValidSlot(int slotIndex) {
    if (slotIndex >= 0 && slotIndex < numSlots) return true;
    engine::Log::Error("There is no chest slot " + std::to_string(slotIndex));
    return false;
}

// Restores the slots from three arrays that belong together by index. Each may be shorter than the
// others, so each is bounds-checked on its own.
void ChestBank::Load() {
    const std::vector<int> chests = platform::ArrayPrefs::GetIntArray(chestsInSlotsKey);
    const std::vector<std::string> times = platform::ArrayPrefs::GetStringArray(chestTimersBySlotKey);
    const std::vector<bool> unlocked = platform::ArrayPrefs::GetBoolArray(chestUnlockedBySlotKey);
    bool held = false;
    // An empty array is what a first start looks like and gets no warning. With 6 saved slots the
    // last two are dropped; with 3 the fourth stays empty.
    if (!chests.empty() && chests.size() != static_cast<std::size_t>(numSlots))
        engine::Log::Warning("Saved " + std::string(chestsInSlotsKey) + " held " +
                             std::to_string(chests.size()) + " slots, not " + std::to_string(numSlots) +
                             (chests.size() > static_cast<std::size_t>(numSlots)
                                  ? "; the first " + std::to_string(numSlots) + " are kept"
                                  : "; the missing slots are empty"));
    for (int i = 0; i < numSlots; ++i) {
        ChestSlotData& slot = slots_[static_cast<std::size_t>(i)];
        if (i < static_cast<int>(chests.size())) {
            const int stored = chests[static_cast<std::size_t>(i)];
            // Both the empty marker -1 and an unknown number end as an empty slot, but just the
            // unknown one is worth a warning.
            slot.occupyingChestType = Kestrune::ToChestType(stored);
            if (!slot.occupyingChestType && stored != DEFAULT_NULL_CHEST_VALUE)
                engine::Log::Warning("Chest slot " + std::to_string(i) + " held an unknown chest kind " +
                                     std::to_string(stored) + "; the slot is empty");
        }
        std::optional<platform::DateTime> time;
        if (i < static_cast<int>(times.size()))
            time = platform::DateTime::Parse(times[static_cast<std::size_t>(i)]);
        if (time) {
            slot.unlockDateTime = *time;
            if (slot.occupyingChestType) {
                // The saved time is measured against the wait this kind asks for now. `held`
                // records that some slot came back with a different time, which then has to be
                // written.
                slot.unlockDateTime = Kestrune::SavedEndTime::HeldToLongestHours(
                    std::string(chestTimersBySlotKey) + "[" + std::to_string(i) + "]", *time,
                    HoursToOpen(*slot.occupyingChestType));
                held = held || slot.unlockDateTime != *time;
            }
        } else if (slot.occupyingChestType) {
            // A chest with no readable time (a bad date, a short or unreadable array) waits again from
            // now rather than opening at once.
            engine::Log::Warning("Chest slot " + std::to_string(i) + " had no readable unlock time");
            slot.unlockDateTime =
                Kestrune::TimeProvider::Now().AddHours(HoursToOpen(*slot.occupyingChestType));
        }
        // Three steps, each overriding the one before. The time decides when no flag was saved; a
        // saved flag wins over the time; an empty slot is locked whatever was saved. A chest whose
        // time has passed but whose flag says false therefore stays locked until its delay runs.
        slot.unlocked = Kestrune::TimeProvider::TimeHasPassed(slot.unlockDateTime);
        if (i < static_cast<int>(unlocked.size())) slot.unlocked = unlocked[static_cast<std::size_t>(i)];
        if (!slot.occupyingChestType) slot.unlocked = false;
    }
    // After the loop, because Save writes all the slots: called inside it, the slots not yet read
    // would be stored as empty.
    if (held) Save();
}

void ChestBank::LoadWaitingChests() {
    battlesTowardsChest_ = platform::Prefs::Second().GetInt(battlesTowardsChestKey, 0);
    if (battlesTowardsChest_ < 0) {
        engine::Log::Warning("The wins towards the next battle chest were negative; counting from 0");
        battlesTowardsChest_ = 0;
    }
    const auto add = [this](int stored) {
        if (auto chest = Kestrune::ToChestType(stored))
            waiting_.push_back(*chest);
        else
            engine::Log::Warning("A waiting battle chest of unknown kind " + std::to_string(stored) +
                                 " is dropped");
    };
    // An older save's single waiting chest was won before anything the queue holds.
    platform::SecondStore& second = platform::Prefs::Second();
    // The key is tested first, since reading an absent one would yield -1 and log a dropped chest
    // that never existed.
    if (second.HasKey(legacyWaitingChestKey))
        add(second.GetInt(legacyWaitingChestKey, DEFAULT_NULL_CHEST_VALUE));
    for (int stored : platform::ArrayPrefs::GetIntArray(waitingChestsKey)) add(stored);
}

// Writes the whole queue. The older key must go along with it, or the next start would queue that
// chest a second time.
void ChestBank::SaveWaitingChests() {
    std::vector<int> chests;
    for (ChestType chest : waiting_) chests.push_back(static_cast<int>(chest));
    platform::ArrayPrefs::SetIntArray(waitingChestsKey, chests);
    // Written in the same frame as the queue that now holds it.
    platform::Prefs::Second().DeleteKey(legacyWaitingChestKey);
}

void ChestBank::StartSavedTimers() {
    for (int i = 0; i < numSlots; ++i) {
        const ChestSlotData& slot = slots_[static_cast<std::size_t>(i)];
        // The timer test keeps a second call from replacing delays that are already running.
        if (slot.occupyingChestType && !slot.unlocked && !slot.timer) CreateChestTimer(i);
    }
    // Covers a save that has both a free slot and waiting chests. Chests placed here start a full
    // wait from now and get their delay on the way in.
    PlaceWaitingChests();
}

// With 3 wins required and 2 counted, this win reports reached 3 and gives a chest, and the stored
// count returns to 0. With 1 counted it reports 2 and no chest.
ChestBank::BattleWin ChestBank::CountBattleWon(int battlesRequired) {
    BattleWin win;
    // Zero or a negative requirement counts as 1, so every win then gives a chest.
    win.required = battlesRequired > 0 ? battlesRequired : 1;
    win.reached = ++battlesTowardsChest_;
    if (battlesTowardsChest_ >= win.required) {
        battlesTowardsChest_ = 0;
        Kestrune::IChestService* service = engine::Service<Kestrune::IChestService>::Find();
        const ChestType chest = service ? service->BattleChestToGive() : ChestType::BATTLE_NORMAL;
        win.chest = chest;
        // Asked before the chest is added; afterwards the same call would name the next free slot
        // or -1.
        win.slot = GetAvailableSlotIndex();
        if (win.slot >= 0) {
            AddChestToNextAvailableSlot(chest);
        } else {
            waiting_.push_back(chest);
            SaveWaitingChests();
        }
    }
    platform::Prefs::Second().SetInt(battlesTowardsChestKey, battlesTowardsChest_);
    return win;
}

void ChestBank::PlaceWaitingChests() {
    bool placed = false;
    while (!waiting_.empty() && GetAvailableSlotIndex() >= 0) {
        const ChestType chest = waiting_.front();
        // Taken off the queue before it is added, because adding raises ChestAdded and a listener
        // that calls back into the bank must not find the same chest still waiting.
        waiting_.pop_front();
        placed = true;
        AddChestToNextAvailableSlot(chest);
    }
    if (placed) SaveWaitingChests();
}

// Expects a checked index and an unlock time that is already set, since the delay is built from
// it.
void ChestBank::CreateChestTimer(int slotIndex) {
    ChestSlotData& slot = slots_[static_cast<std::size_t>(slotIndex)];
    // An old delay left running would unlock the slot at the earlier chest's time, because
    // UnlockChestSlot checks that the slot is occupied and not by which chest.
    if (Kestrune::TimeDelay* old = slot.timer.Get()) old->SkipTimer(false);
    slot.timer = nullptr;
    Kestrune::TimeDelaySpawner* spawner = engine::Service<Kestrune::TimeDelaySpawner>::Find();
    if (!spawner) {
        engine::Log::Error("No timed-action spawner: chest slot " + std::to_string(slotIndex) +
                           " cannot count down");
        return;
    }
    engine::Ref<Kestrune::TimeDelay> delay = spawner->SpawnTimeDelay("", slot.unlockDateTime, 0);
    if (!delay) return;
    // Captures the shared pointer instead of `this`, so the action can tell whether the bank still
    // exists when it runs.
    delay->StartTimerForAction([self = self_, slotIndex] {
        if (ChestBank* bank = *self) bank->UnlockChestSlot(slotIndex);
    });
    slot.timer = delay;
}

void ChestBank::AddChestToNextAvailableSlot(ChestType chest) {
    const int slot = GetAvailableSlotIndex();
    if (slot < 0) return;
    slots_[static_cast<std::size_t>(slot)].occupyingChestType = chest;
    slots_[static_cast<std::size_t>(slot)].unlocked = false;
    // Needs the chest kind set above: it takes the wait from it and returns early on an empty
    // slot.
    SetSlotUnlockTimer(slot);
    Save();
    ChestAdded.Raise(chest, slot);
}

void ChestBank::SetSlotUnlockTimer(int slotIndex) {
    if (!ValidSlot(slotIndex)) return;
    ChestSlotData& slot = slots_[static_cast<std::size_t>(slotIndex)];
    if (!slot.occupyingChestType) return;
    // Counts from now and ignores any earlier time: a 4 hour chest set at 10:00 opens at 14:00.
    slot.unlockDateTime = Kestrune::TimeProvider::Now().AddHours(HoursToOpen(*slot.occupyingChestType));
    Save();
    CreateChestTimer(slotIndex);
}

// A slot without a running delay is left as it is.
void ChestBank::SkipSlotTimer(int slotIndex) {
    if (!ValidSlot(slotIndex)) return;
    if (Kestrune::TimeDelay* timer = slots_[static_cast<std::size_t>(slotIndex)].timer.Get())
        timer->SkipTimer(true);
}

void ChestBank::UnlockChestSlot(int slotIndex) {
    if (!ValidSlot(slotIndex)) return;
    ChestSlotData& slot = slots_[static_cast<std::size_t>(slotIndex)];
    // A delay of a chest opened or replaced meanwhile has nothing left to unlock.
    if (!slot.occupyingChestType) return;
    slot.unlocked = true;
    Save();
    chestUnlocked.Raise(slotIndex);
}

void ChestBank::RemoveChestFromSlot(int slotNum) {
    if (!ValidSlot(slotNum)) return;
    ChestSlotData& slot = slots_[static_cast<std::size_t>(slotNum)];
    // Emptied before its delay is ended, so an unlock arriving from that delay finds no chest and
    // changes nothing.
    slot.occupyingChestType.reset();
    if (Kestrune::TimeDelay* timer = slot.timer.Get()) timer->SkipTimer(false);
    slot.timer = nullptr;
    Save();
    ChestRemoved.Raise(slotNum);
    // Comes after the event, so listeners see the slot empty before a waiting chest takes it and
    // raises ChestAdded.
    PlaceWaitingChests();
}

int ChestBank::GetAvailableSlotIndex() const {
    for (int i = 0; i < numSlots; ++i)
        if (!slots_[static_cast<std::size_t>(i)].occupyingChestType) return i;
    return -1;
}

// Load reads these arrays back by slot index, so every slot adds one entry to each, empty ones
// included. Running delays are not stored; they are rebuilt from the unlock times.
void ChestBank::Save() {
    std::vector<int> chests;
    std::vector<std::string> times;
    std::vector<bool> unlocked;
    for (const ChestSlotData& slot : slots_) {
        chests.push_back(slot.occupyingChestType ? static_cast<int>(*slot.occupyingChestType)
                                                 : DEFAULT_NULL_CHEST_VALUE);
        times.push_back(slot.unlockDateTime.ToText());
        unlocked.push_back(slot.unlocked);
    }
    platform::ArrayPrefs::SetIntArray(chestsInSlotsKey, chests);
    platform::ArrayPrefs::SetStringArray(chestTimersBySlotKey, times);
    platform::ArrayPrefs::SetBoolArray(chestUnlockedBySlotKey, unlocked);
}
