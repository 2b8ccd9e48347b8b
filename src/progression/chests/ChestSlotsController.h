#pragma once

#include <vector>

#include "core/time/GemSpendEventArgs.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "progression/chests/ChestBank.h"
#include "wolves/roster/ChestType.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class ChestSlotGridUI;
class ChestSlotUI;
class MainSceneUIManager;

// The chest slot bar of the main view: shows the bank's four slots with their countdowns and skip
// prices, skips a wait for gems, opens an unlocked chest and flies a won chest into its slot.
class ChestSlotsController : public engine::Component {
public:
    int cChestSlots = 0;
    engine::Vector3 chestSlotScale{1, 1, 1};
    engine::Ref<ChestSlotGridUI> chestSlotGridUI;
    std::vector<engine::Ref<ChestSlotUI>> chestSlotUIs;
    engine::Ref<MainSceneUIManager> mainViewUIManager;
    bool delayAddedChestActivity = false;
    bool interactionEnabled = true;

    // A flying chest has reached its slot.
    engine::Event<ChestSlotsController> ChestArrivedAtSlot;
    engine::Event<ChestSlotsController, ChestSlotsController&, const GemSpendEventArgs&> ChestTimerSkipped;

    // The slots are known (a moment after the scene begins).
    bool Started() const { return bank_ != nullptr; }
    ChestBank* Bank() const { return bank_; }

    void OnCreate() override;
    void OnBegin() override;
    void OnEnable() override;
    void OnFrame() override;

    void ToggleSlots(bool show, bool enableInteraction);
    // Flies the reward screen's model of a won chest to the slot the bank put that chest in.
    void AddExistingChestToSlot(ChestType chestType, engine::GameObject* chestModel, int slotIndex);
    void OnOpenButtonPressed(int slotIndex);
    void OnSkipButtonPressed(int slotIndex);
    // The gem price now of skipping a wait of `waitHours` that ends at `unlockDateTime`: falls with the
    // time passed, halves to the even neighbour, never below 1.
    static int CalculateSkipCost(int baseCost, const platform::DateTime& unlockDateTime, double waitHours);
    // The price shown and asked for a slot: none for a free or unlocked slot, 0 once its time is over.
    int SkipCostOfSlot(int slotIndex) const;

    void UnlockSlot(int slotIndex);
    void OnChestAdded(ChestType chestType, int slotIndex);
    void OnChestRemoved(int slotIndex);
    void TryChangeView();
    void PutDownToggle();
    void UpdateTimers();
    void UpdateTimerSkipCosts();

private:
    engine::Routine StartSlots();
    engine::Routine MoveChestToSlot(ChestType chestType, engine::Ref<engine::GameObject> chestModel,
                                    int slotIndex);
    engine::Routine HandleNewlyAddedChest(int slotIndex);
    void TryChangeToToggleView();
    void TryChangeToNormalView();
    ChestSlotUI* SlotUI(int slotIndex) const;
    ChestSlotData* Slot(int slotIndex) const;

    ChestBank* bank_ = nullptr;
    std::vector<engine::Connection> connections_;
};

}  // namespace Kestrune
