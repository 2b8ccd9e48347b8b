/*
 * Keeps the chest slot bar in step with the ChestBank, which holds the slots' real state. After a
 * short delay StartSlots finds the bank, draws each slot and subscribes to button and bank events;
 * from then on bank events redraw single slots and OnFrame refreshes countdowns and skip prices.
 * Skipping and opening check the slot again, change the bank and let its events update the
 * widgets. A won chest's model flies in through MoveChestToSlot, while delayAddedChestActivity
 * holds back the normal handling of a new chest. Sliding the bar also switches the main screen
 * between its plain and toggle views.
 */
#include "progression/chests/ChestSlotsController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/time/CountdownText.h"
#include "core/time/GemPayment.h"
#include "core/time/TimeProvider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/i18n/Localization.h"
#include "progression/chests/ChestSlotGridUI.h"
#include "progression/chests/ChestSlotUI.h"
#include "progression/chests/IChestService.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIView.h"
#include "ui/framework/ViewNames.h"
#include "ui/ports/IFollowView.h"

namespace Kestrune {

namespace {

constexpr double START_DELAY = 0.1;
constexpr double FLIGHT_SECONDS = 1.0;
constexpr int DEFAULT_UNLOCK_COST = 0;

// Without a chest service the base cost is 0, which CalculateSkipCost still turns into its minimum
// price of 1 gem.
int UnlockCostOf(ChestType type) {
    IChestService* chests = engine::Service<IChestService>::Find();
    return chests ? chests->UnlockCost(type) : DEFAULT_UNLOCK_COST;
}

// The result is always above zero, because CalculateSkipCost divides by it; a configured wait of 0
// hours counts as 4.
double HoursToOpenOf(ChestType type) {
    IChestService* chests = engine::Service<IChestService>::Find();
    const double hours = chests ? chests->HoursToOpen(type) : 4.0;
    return hours > 0 ? hours : 4.0;
}

}  // namespace

// ---- Scene steps -----------------------------------------------------------------------------------

void ChestSlotsController::OnCreate() {
    // Puts the bar away before the subscription below, so this first OnToggleChange does not reach
    // TryChangeView.
    ToggleSlots(false, true);
    if (ChestSlotGridUI* grid = chestSlotGridUI.Get())
        connections_.push_back(grid->OnToggleChange.Subscribe([this] { TryChangeView(); }));
    // Looked up only if no manager was set beforehand.
    if (!mainViewUIManager) mainViewUIManager = engine::Service<MainSceneUIManager>::Find();
}

void ChestSlotsController::OnBegin() {
    if (MainSceneUIManager* manager = mainViewUIManager.Get())
        if (auto* follow = dynamic_cast<IFollowView*>(manager->views.Find(ViewNames::Follow)))
            connections_.push_back(
                follow->FollowViewShown.Subscribe([this](const FollowViewEventArgs&) { PutDownToggle(); }));
    StartRoutine(StartSlots());
}

void ChestSlotsController::OnEnable() {
    const MainSceneUIManager* manager = mainViewUIManager.Get();
    const ChestSlotGridUI* grid = chestSlotGridUI.Get();
    // An open bar belongs to the MainToggle view. If the plain Main view is current when this
    // component is enabled again, the bar is put away to match it.
    if (manager && grid && grid->CurrentlyShowing() && manager->CurrentViewName() == ViewNames::Main)
        ToggleSlots(false, true);
}

void ChestSlotsController::OnFrame() {
    if (Started()) UpdateTimers();
}

engine::Routine ChestSlotsController::StartSlots() {
    // The hub makes the bank in its creation step; this waits past the scene's first steps.
    co_await engine::WaitSeconds(START_DELAY);
    // This pointer is kept for good. Slot compares it with the registered bank on each call, so a
    // replaced bank is not picked up here.
    bank_ = engine::Service<ChestBank>::Find();
    if (!bank_) {
        engine::Log::Error("The chest slot bar found no chest bank");
        co_return;
    }
    cChestSlots = ChestBank::numSlots;
    for (int i = 0; i < cChestSlots; ++i) {
        ChestSlotUI* ui = SlotUI(i);
        if (!ui) continue;
        ui->Initialize(i);
        connections_.push_back(
            ui->OpenButtonPressed.Subscribe([this](int slot) { OnOpenButtonPressed(slot); }));
        connections_.push_back(
            ui->SkipButtonPressed.Subscribe([this](int slot) { OnSkipButtonPressed(slot); }));
        // Slot cannot return null here: the bank was found just above and i stays below numSlots.
        const ChestSlotData& slot = *Slot(i);
        if (!slot.occupyingChestType) {
            ui->ToggleSkipButton(false);
            ui->ToggleChestOpenButton(false);
            ui->ToggleTimer(false);
            ui->ToggleLockIcon(false);
            ui->ShowChestName("Empty");
            continue;
        }
        ui->SpawnChestToSlot(*slot.occupyingChestType, chestSlotScale);
        // A waiting chest gets the skip button and an unlocked one the open button, never both;
        // without interaction it gets neither.
        ui->ToggleSkipButton(!slot.unlocked && interactionEnabled);
        ui->ToggleChestOpenButton(slot.unlocked && interactionEnabled);
        ui->ToggleLockIcon(!slot.unlocked);
        ui->ToggleTimer(!slot.unlocked);
    }
    // There is no co_await between finding the bank and these subscriptions, so no frame passes in
    // which a change to a drawn slot could be missed.
    connections_.push_back(bank_->chestUnlocked.Subscribe([this](int slot) { UnlockSlot(slot); }));
    connections_.push_back(
        bank_->ChestAdded.Subscribe([this](ChestType type, int slot) { OnChestAdded(type, slot); }));
    connections_.push_back(bank_->ChestRemoved.Subscribe([this](int slot) { OnChestRemoved(slot); }));
    UpdateTimerSkipCosts();
}

ChestSlotUI* ChestSlotsController::SlotUI(int slotIndex) const {
    // A slot without widgets gives null, whether the index is out of range or the entry is unset;
    // callers have to test for it.
    if (slotIndex < 0 || slotIndex >= static_cast<int>(chestSlotUIs.size())) return nullptr;
    return chestSlotUIs[static_cast<std::size_t>(slotIndex)].Get();
}

ChestSlotData* ChestSlotsController::Slot(int slotIndex) const {
    // The bank goes with the hub; a bar that outlives it sees no slots.
    if (!bank_ || engine::Service<ChestBank>::Find() != bank_ || slotIndex < 0 ||
        slotIndex >= ChestBank::numSlots)
        return nullptr;
    return &bank_->chestSlots()[static_cast<std::size_t>(slotIndex)];
}

// ---- The bar ---------------------------------------------------------------------------------------

void ChestSlotsController::ToggleSlots(bool show, bool enableInteraction) {
    // Remembered for chests that unlock or arrive later: UnlockSlot and HandleNewlyAddedChest read
    // it when they bind their buttons.
    interactionEnabled = enableInteraction;
    // Raises OnToggleChange, so the view may already have changed before the loop below sets the
    // slot buttons.
    if (ChestSlotGridUI* grid = chestSlotGridUI.Get()) grid->ToggleChestSlotParent(show, enableInteraction);
    for (int i = 0; i < static_cast<int>(chestSlotUIs.size()); ++i) {
        const ChestSlotData* slot = Slot(i);
        ChestSlotUI* ui = SlotUI(i);
        // Empty slots are left alone; their buttons were switched off when they were emptied.
        if (!slot || !ui || !slot->occupyingChestType) continue;
        ui->ToggleChestOpenButton(enableInteraction && slot->unlocked);
        ui->ToggleSkipButton(enableInteraction && !slot->unlocked);
    }
}

void ChestSlotsController::UpdateTimers() {
    // Read once, so all countdowns of a frame are measured from the same moment.
    const platform::DateTime now = TimeProvider::Now();
    for (int i = 0; i < cChestSlots; ++i) {
        const ChestSlotData* slot = Slot(i);
        ChestSlotUI* ui = SlotUI(i);
        if (!slot || !ui || !slot->occupyingChestType) continue;
        const auto remaining = slot->unlockDateTime - now;
        // The text is blank from the moment the time runs out, even if the bank has not yet marked
        // the slot as unlocked.
        ui->SetTimerText(slot->unlocked || remaining.count() <= 0 ? std::string()
                                                                  : CountdownText::Bar(remaining));
    }
    UpdateTimerSkipCosts();
}

void ChestSlotsController::UpdateTimerSkipCosts() {
    for (int i = 0; i < cChestSlots; ++i) {
        ChestSlotUI* ui = SlotUI(i);
        const int cost = SkipCostOfSlot(i);
        // A negative cost means there is nothing to skip; the label then keeps its last price.
        if (ui && cost >= 0) ui->SetSkipCost(cost);
    }
}

int ChestSlotsController::CalculateSkipCost(int baseCost, const platform::DateTime& unlockDateTime,
                                            double waitHours) {
    // The start of the wait is not stored but worked back from its end. Example: base cost 40, a 4
    // hour wait and 3 hours left put the start 1 hour ago, so the fraction is 0.25 and the price
    // 40 - 10 = 30.
    const platform::DateTime start = unlockDateTime.AddHours(-waitHours);
    const double elapsedHours = static_cast<double>((TimeProvider::Now() - start).count()) /
                                static_cast<double>(platform::DateTime::MICROS_PER_HOUR);
    const auto fraction = static_cast<float>(elapsedHours / waitHours);
    const float base = static_cast<float>(baseCost);
    // Halves go to the even neighbour.
    const float price = std::nearbyint(base - base * fraction);
    // Close to the end the price would round to 0. With base cost 10 and 3.9 of 4 hours gone, 0.25
    // rounds to 0 and the skip still costs 1 gem.
    return price < 1 ? 1 : static_cast<int>(price);
}

int ChestSlotsController::SkipCostOfSlot(int slotIndex) const {
    const ChestSlotData* slot = Slot(slotIndex);
    // -1 stands for no skip possible, 0 for a free skip and anything above for a price in gems.
    if (!slot || !slot->occupyingChestType || slot->unlocked) return -1;
    // Its time is over: the delay unlocks it at its next poll, so a skip now asks for nothing.
    if (!TimeProvider::TimeIsInFuture(slot->unlockDateTime)) return 0;
    const ChestType type = *slot->occupyingChestType;
    return CalculateSkipCost(UnlockCostOf(type), slot->unlockDateTime, HoursToOpenOf(type));
}

// ---- Skip and open ---------------------------------------------------------------------------------

void ChestSlotsController::OnSkipButtonPressed(int slotIndex) {
    ChestSlotData* slot = Slot(slotIndex);
    if (!slot || !slot->occupyingChestType || slot->unlocked) return;
    // Worked out afresh at the press, so the player pays the price of this moment.
    const int cost = SkipCostOfSlot(slotIndex);
    // The gems are taken before the slot is touched. If the payment fails, the offer is shown and
    // the chest goes on waiting; a cost of 0 passes without any payment.
    if (cost > 0 && !GemPayment::UseGems(cost)) {
        GemPayment::ShowGemOffer(cost);
        return;
    }
    if (slot->timer)
        bank_->SkipSlotTimer(slotIndex);
    else
        bank_->UnlockChestSlot(slotIndex);  // no delay runs (no spawner): nothing else would unlock it
    // Taken away right here as well, so the button does not wait for the bank's chestUnlocked
    // event.
    if (ChestSlotUI* ui = SlotUI(slotIndex)) ui->ToggleSkipButton(false);
    // A free skip spends no gems and therefore raises no spending event.
    if (cost > 0) ChestTimerSkipped.Raise(*this, GemSpendEventArgs("ChestTimerSkipped", cost));
}

void ChestSlotsController::UnlockSlot(int slotIndex) {
    ChestSlotUI* ui = SlotUI(slotIndex);
    if (!ui) return;
    ui->ToggleSkipButton(false);
    ui->ToggleLockIcon(false);
    ui->ToggleTimer(false);
    ui->SetTimerText("");
    // If interaction is off now, the next ToggleSlots call that enables it binds the open button.
    ui->ToggleChestOpenButton(interactionEnabled);
}

void ChestSlotsController::OnOpenButtonPressed(int slotIndex) {
    ChestSlotData* slot = Slot(slotIndex);
    if (!slot || !slot->occupyingChestType || !slot->unlocked) return;
    // Checked before anything changes, so a scene that cannot open chests leaves the chest in its
    // slot.
    IChestService* chests = engine::Service<IChestService>::Find();
    if (!chests) {
        engine::Log::Error("No chest opening in this scene; the chest stays in slot " +
                           std::to_string(slotIndex));
        return;
    }
    // Copied now, because the reset below empties the slot while the type is still needed for the
    // opening.
    const ChestType type = *slot->occupyingChestType;
    if (ChestSlotUI* ui = SlotUI(slotIndex)) {
        // Unbound first, so a second tap raises no further event.
        ui->ToggleChestOpenButton(false);
        ui->DestroyOccupyingChest();
    }
    // Emptied and saved before the opening grants the prizes, so no chest is ever opened twice.
    slot->occupyingChestType.reset();
    slot->unlocked = false;
    bank_->RemoveChestFromSlot(slotIndex);
    chests->OpenChest(type);
}

void ChestSlotsController::OnChestRemoved(int slotIndex) {
    ChestSlotUI* ui = SlotUI(slotIndex);
    if (!ui) return;
    // Also runs for chests that leave the bank by other ways than the open button, so it clears
    // every widget itself. After an opening the model is already gone and destroying it again does
    // nothing.
    ui->ToggleChestOpenButton(false);
    ui->ToggleSkipButton(false);
    ui->ToggleTimer(false);
    ui->ToggleLockIcon(false);
    ui->DestroyOccupyingChest();
    ui->ShowChestName("Empty");
}

// ---- A chest arrives -------------------------------------------------------------------------------

void ChestSlotsController::AddExistingChestToSlot(ChestType chestType, engine::GameObject* chestModel,
                                                  int slotIndex) {
    // The model is handed over as a Ref, since it may be destroyed during the frames the flight
    // takes.
    StartRoutine(MoveChestToSlot(chestType, chestModel, slotIndex));
}

engine::Routine ChestSlotsController::MoveChestToSlot(ChestType chestType,
                                                      engine::Ref<engine::GameObject> chestModel,
                                                      int slotIndex) {
    // The chest went into the bank when the battle was won; only its model flies here.
    const ChestSlotData* slot = Slot(slotIndex);
    // An empty slot fails this test too, since an empty optional equals no chest type.
    if (!slot || slot->occupyingChestType != chestType) {
        engine::Log::Error("Chest slot " + std::to_string(slotIndex) + " does not hold the won " +
                           std::string(ChestTypeName(chestType)));
        if (engine::GameObject* model = chestModel.Get()) model->OwnerEngine().Destroy(model);
        // Raised on failure as well, so whoever waits for the arrival can go on.
        ChestArrivedAtSlot.Raise();
        co_return;
    }
    // Holds HandleNewlyAddedChest back during the flight; otherwise it would find no model in the
    // slot and spawn a second one.
    delayAddedChestActivity = true;
    ChestSlotUI* ui = SlotUI(slotIndex);
    engine::GameObject* spot = ui ? ui->chestParent.Get() : nullptr;
    // Without a model or a chest spot there is no flight, and the steps after the loop run at
    // once.
    if (engine::GameObject* model = chestModel.Get(); model && spot) {
        const engine::Vector3 startPosition = model->transform.Position();
        const engine::Vector3 startScale = model->transform.LocalScale();
        const engine::Vector3 endPosition = spot->transform.Position();
        double elapsed = 0;
        while (elapsed < FLIGHT_SECONDS) {
            elapsed += engine::Time::DeltaTime();
            // Capped at 1 so the last step ends exactly on the target. With frames of 0.4 s, p
            // runs 0.4, 0.8 and then 1.0 instead of 1.2.
            const float p = static_cast<float>(std::min(elapsed / FLIGHT_SECONDS, 1.0));
            // Asked for again on each frame, because the model may have vanished since the last
            // one; the loop then just runs out its time.
            if (engine::GameObject* flying = chestModel.Get()) {
                flying->transform.SetPosition(startPosition + (endPosition - startPosition) * p);
                flying->transform.SetLocalScale(startScale + (chestSlotScale - startScale) * p);
            }
            co_await engine::NextFrame();
        }
    }
    // A waiting HandleNewlyAddedChest looks at this only on a later frame. By then the code below,
    // which has no co_await, has put the model into the slot.
    delayAddedChestActivity = false;
    if (ChestSlotUI* arrived = SlotUI(slotIndex)) {
        // If the model was lost on the way, the slot gets a fresh one of the same type.
        if (engine::GameObject* model = chestModel.Get()) {
            // The bar may have slid meanwhile: the chest lands where its spot is now.
            if (engine::GameObject* landing = arrived->chestParent.Get())
                model->transform.SetPosition(landing->transform.Position());
            arrived->setChestMode(model);
        } else
            arrived->SpawnChestToSlot(chestType, chestSlotScale);
        arrived->ShowChestName(engine::i18n::Localization::Shared().Render(ChestTypeName(chestType)));
    }
    ChestArrivedAtSlot.Raise();
}

void ChestSlotsController::OnChestAdded(ChestType, int slotIndex) {
    StartRoutine(HandleNewlyAddedChest(slotIndex));
}

engine::Routine ChestSlotsController::HandleNewlyAddedChest(int slotIndex) {
    while (delayAddedChestActivity) co_await engine::NextFrame();
    // Looked up only after the wait, since the chest may have left the slot in the meantime;
    // nothing is drawn then.
    ChestSlotUI* ui = SlotUI(slotIndex);
    const ChestSlotData* slot = Slot(slotIndex);
    if (!ui || !slot || !slot->occupyingChestType) co_return;
    // A chest put in by anyone else than the flight has no model yet.
    if (!ui->chestModel) ui->SpawnChestToSlot(*slot->occupyingChestType, chestSlotScale);
    ui->ToggleSkipButton(interactionEnabled && !slot->unlocked);
    ui->ToggleChestOpenButton(false);
    ui->ToggleTimer(true);
    ui->ToggleLockIcon(true);
}

// ---- Screens ---------------------------------------------------------------------------------------

void ChestSlotsController::TryChangeView() {
    // The grid updates its state before raising the event, so this reads the new position of the
    // bar.
    const ChestSlotGridUI* grid = chestSlotGridUI.Get();
    if (grid && grid->CurrentlyShowing())
        TryChangeToToggleView();
    else
        TryChangeToNormalView();
}

void ChestSlotsController::TryChangeToToggleView() {
    MainSceneUIManager* manager = mainViewUIManager.Get();
    if (!manager) return;
    // Only Main and Follow have a toggle partner; under other views the bar moves and the view
    // stays as it is.
    if (manager->CurrentViewName() == ViewNames::Main)
        manager->ChangeView(ViewNames::MainToggle);
    else if (manager->CurrentViewName() == ViewNames::Follow)
        manager->ChangeView(ViewNames::FollowToggle);
}

void ChestSlotsController::TryChangeToNormalView() {
    MainSceneUIManager* manager = mainViewUIManager.Get();
    if (!manager) return;
    // The reverse of TryChangeToToggleView. It acts only from a toggle view, so putting away a bar
    // under a plain view changes nothing.
    if (manager->CurrentViewName() == ViewNames::MainToggle)
        manager->ChangeView(ViewNames::Main);
    else if (manager->CurrentViewName() == ViewNames::FollowToggle)
        manager->ChangeView(ViewNames::Follow);
}

void ChestSlotsController::PutDownToggle() {
    // Runs when the follow view is shown: the bar goes down but its buttons stay usable. The
    // resulting OnToggleChange leads through TryChangeView to TryChangeToNormalView.
    ToggleSlots(false, true);
}

}  // namespace Kestrune
