/*
 * Runs the reward screen after a hunt or a won battle as a timed sequence. A show method claims
 * the screen through BeginSequence, adds button handlers and schedules its steps with After; a
 * button then ends it through EndCommon, and RaiseRewardSequenceFinished frees it for the next
 * one. Meat is granted at the end, while the battle count is saved as the victory screen opens. A
 * won chest moves to the slot bar, or waits in the saved preferences until the bank has room.
 */
#include "progression/RewardScreenController.h"

#include <string>

#include "core/IntIdEventArgs.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Sprite.h"
#include "habitats/IShopNavigator.h"
#include "platform/PreferenceStores.h"
#include "progression/ChestBank.h"
#include "progression/ChestSlotsController.h"
#include "progression/IChestService.h"
#include "progression/RewardScreenUI.h"
#include "ui/DynamicLocalizedUILabel.h"
#include "ui/MainSceneUIManager.h"
#include "ui/ViewNames.h"
#include "wolves/DifficultyCurves.h"
#include "wolves/IOversightHub.h"
#include "wolves/PlayerXpBank.h"
#include "wolves/StoreStandIns.h"
#include "wolves/Supply.h"
#include "wolves/SupplyContainer.h"
#include "world/AnimalPrey.h"

namespace Kestrune {

namespace {
// Only the action names are used; each handler is keyed by this controller plus the name, and
// Remove must be given the same pair as Add.
const engine::ui::ActionKey MOVE_CHEST_KEY{nullptr, "MoveChestToSlot"};
const engine::ui::ActionKey CHEST_SPAWNED_KEY{nullptr, "OnChestSpawned"};
}  // namespace

// ---- Set-up ----------------------------------------------------------------------------------------

void RewardScreenController::OnBegin() {
    numBattles = platform::Prefs::Second().GetInt(NUM_BATTLES_KEY, 0);
    PlayerXpBank* xp = IOversightHub::Instance() ? IOversightHub::Instance()->GetPlayerXpBank() : nullptr;
    if (xp) {
        connections_.push_back(
            xp->PlayerLevelChanged.Subscribe([this](PlayerXpBank&, const IntIdEventArgs& args) {
                UpdateBattlesReqForChest(args.ID);
                if (RewardScreenUI* screen = rewardScreenUI.Get())
                    screen->SetChestBarValues(numBattles, battlesReqForChest, true);
            }));
    }
    // Without an experience bank the requirement is that of level 1.
    UpdateBattlesReqForChest(xp ? xp->PlayerLevel() : 1);
    if (RewardScreenUI* screen = rewardScreenUI.Get())
        screen->SetChestBarValues(numBattles, battlesReqForChest, true);
    if (ChestBank* bank = ChestBank::Instance()) {
        connections_.push_back(bank->ChestRemoved.Subscribe([this](int) { PlacePendingChest(); }));
        // Also tried at once: a slot may already be free, and then no removal would come to
        // trigger it.
        PlacePendingChest();
    }
}

void RewardScreenController::UpdateBattlesReqForChest(int playerLevel) {
    battlesReqForChest = DifficultyCurves::At(DifficultyCurves::BattlesReqForChest, playerLevel);
}

bool RewardScreenController::PlayerIsVip() {
    return StoreStandIns::Instance().IsVip();
}

// One sequence at a time: running_ stays set until RaiseRewardSequenceFinished. True also means
// the screen exists, which is why the callers dereference it untested.
bool RewardScreenController::BeginSequence() {
    if (running_) {
        engine::Log::Warning("A reward sequence is already showing; the new one is not started");
        return false;
    }
    if (!rewardScreenUI) {
        engine::Log::Error("The reward screen is missing");
        return false;
    }
    running_ = true;
    ending_ = false;
    chestClaimed = false;
    return true;
}

// The handle is kept so that EndCommon can stop a step that hasn't run yet.
void RewardScreenController::After(double seconds, std::function<void()> action) {
    delayed_.push_back(StartRoutine(Delayed(seconds, std::move(action))));
}

// The action is taken by value so that it lives in the coroutine through the wait; a reference
// could dangle by then.
engine::Routine RewardScreenController::Delayed(double seconds, std::function<void()> action) {
    co_await engine::WaitSeconds(seconds);
    action();
}

// ---- The hunt --------------------------------------------------------------------------------------

int RewardScreenController::CalculatePreyMeat(const AnimalPrey& animalPrey) {
    const int meat = engine::Random::Shared().Range(animalPrey.MinMeat, animalPrey.MaxMeat);
    return PlayerIsVip() ? meat * 2 : meat;
}

void RewardScreenController::ShowHuntRewardSequence(AnimalPrey& animalPrey) {
    if (!BeginSequence()) return;
    RewardScreenUI& screen = *rewardScreenUI.Get();
    const int meat = CalculatePreyMeat(animalPrey);
    // The amount is rolled once and fixed here, but granted only in EndCommon, so both ways out of
    // the screen pay it in full, even before the later steps have shown.
    rewardAllocationHandler_ = [this, meat] { AllocateMeatReward(meat); };
    engine::Ref<engine::GameObject> prey(&animalPrey.Owner());
    if (PlayerIsVip()) {
        // The amount is already doubled for a VIP. A roll of 7 gives 14: this step shows 14 / 2 =
        // 7 and the bonus step then passes 14. Being twice a whole number, it halves without loss.
        After(SHOW_MEAT_REWARD_TIME, [this, meat, prey] { ShowMeatReward(meat / 2, prey.Get()); });
        After(SHOW_VIP_BONUS_TIME, [this, meat] {
            if (RewardScreenUI* ui = rewardScreenUI.Get()) ui->DoubleRewardAmount(meat);
        });
    } else {
        After(SHOW_MEAT_REWARD_TIME, [this, meat, prey] { ShowMeatReward(meat, prey.Get()); });
        if (canShowVIPPanel) {
            After(SHOW_VIP_OFFER_TIME, [this] { ShowVIPPanel(); });
            screen.BecomeVIPButtonPressed.Add({this, "EndSequenceAndOpenVIPShop"},
                                              [this] { EndSequenceAndOpenVIPShop(); });
        }
    }
    After(SHOW_CONTINUE_BUTTON_TIME, [this] {
        if (RewardScreenUI* ui = rewardScreenUI.Get()) ui->ToggleCollectButton(true);
    });
    screen.CollectButtonPressed.Add({this, "EndSequence"}, [this] { EndSequence(); });
    // Hidden because a hunt gives no chest; the victory screen switches it on again.
    if (engine::ui::Sprite* empty = screen.chestEmptySprite.Get()) empty->Owner().SetActive(false);
    screen.Show();
    if (DynamicLocalizedUILabel* heading = screen.headingLabel.Get())
        heading->SetTextFromTerm("Hunt Successful!");
}

// Display only; the supply is changed by AllocateMeatReward.
void RewardScreenController::ShowMeatReward(int numOfMeat, engine::GameObject* prey) {
    RewardScreenUI* screen = rewardScreenUI.Get();
    if (!screen) return;
    screen->ToggleMeatParent(true);
    if (engine::GameObject* centre = screen->RewardsParent.Get())
        screen->InstantiateAppearEffect(centre->transform.Position());
    // The body is left to sink away by itself: switched off, it would stay in the scene for good.
    (void)prey;
    screen->SetRewardAmount(numOfMeat);
    screen->ToggleMeatReward(true);
    screen->ToggleGlow(true);
}

void RewardScreenController::ShowVIPPanel() {
    if (RewardScreenUI* screen = rewardScreenUI.Get()) screen->ToggleBecomeVIP(true);
}

void RewardScreenController::AllocateMeatReward(int numOfMeat) {
    if (numOfMeat > 0) SupplyContainer::MeatSupply().AddSupply(numOfMeat, true);
}

// ---- The battle ------------------------------------------------------------------------------------

void RewardScreenController::ShowPostBattleVictoryScreen() {
    if (!BeginSequence()) return;
    RewardScreenUI& screen = *rewardScreenUI.Get();
    if (DynamicLocalizedUILabel* heading = screen.headingLabel.Get()) heading->SetTextFromTerm("Battle Won!");
    ++numBattles;
    screen.Show();
    // Copied before the count can be reset, since the bar step runs later. With 3 required and 2
    // stored, this win makes 3: the count returns to 0, but the bar is still given 3 of 3.
    const int reached = numBattles;
    const int required = battlesReqForChest;
    if (numBattles >= battlesReqForChest) {
        IChestService* chests = IChestService::Instance();
        // Without a chest service the win still earns a normal battle chest, with an empty
        // template name.
        const ChestType chest = chests ? chests->BattleChestToGive() : ChestType::BATTLE_NORMAL;
        screen.wonChestTemplate = chests ? chests->ModelTemplate(chest) : std::string();
        numBattles = 0;
        screen.ChestRewardSpawned.Add({this, CHEST_SPAWNED_KEY.action},
                                      [this, chest] { OnChestSpawned(chest); });
    }
    if (engine::ui::Sprite* empty = screen.chestEmptySprite.Get()) {
        empty->Owner().SetActive(true);
        empty->SetAlpha(1);
    }
    After(0.5, [this] {
        if (RewardScreenUI* ui = rewardScreenUI.Get()) ui->ToggleChestBar(true);
    });
    After(2.0, [this, reached, required] {
        if (RewardScreenUI* ui = rewardScreenUI.Get()) ui->ShowBattleChestPogression(reached, required);
    });
    screen.ContinueButtonPressed.Add({this, "EndSequence"}, [this] { EndSequence(); });
    // Written after the possible reset and before any button is pressed, so the win is counted
    // however the screen is left.
    platform::Prefs::Second().SetInt(NUM_BATTLES_KEY, numBattles);
}

// Chooses how the chest is handed over: with a free slot the collect button moves it there,
// otherwise its kind is saved for PlacePendingChest and a dialog ends the sequence.
void RewardScreenController::OnChestSpawned(ChestType chestType) {
    RewardScreenUI* screen = rewardScreenUI.Get();
    if (!screen) return;
    if (ChestSlotsController* slots = chestSlotController.Get()) {
        slots->Owner().SetActive(true);
        slots->ToggleSlots(true, false);
    }
    // One chest is handled per sequence, so a repeated event must not add the button handlers
    // again. The kind is this method's own copy and doesn't depend on the removed handler.
    screen->ChestRewardSpawned.Remove({this, CHEST_SPAWNED_KEY.action});
    ChestBank* bank = ChestBank::Instance();
    // A missing bank is treated like a full one.
    availableChestSlot = bank ? bank->GetAvailableSlotIndex() : -1;
    if (availableChestSlot < 0) {
        // Every slot is full: the chest waits for the next free slot instead of being lost.
        platform::Prefs::Second().SetInt(PENDING_CHEST_KEY, static_cast<int>(chestType));
        After(2.0, [this] {
            if (RewardScreenUI* ui = rewardScreenUI.Get()) ui->ToggleNoFreeSlotDialog(true);
        });
        // chestClaimed stays false on this path, so EndCommon destroys the shown model while the
        // saved kind remains.
        screen->NoFreeSlotButtonPressed.Add({this, "EndSequence"}, [this] { EndSequence(); });
        return;
    }
    screen->ToggleCollectButton(true);
    screen->CollectButtonPressed.Add({this, MOVE_CHEST_KEY.action},
                                     [this, chestType] { MoveChestToSlot(chestType); });
    if (!PlayerIsVip())
        screen->BecomeVIPButtonPressed.Add({this, MOVE_CHEST_KEY.action},
                                           [this, chestType] { MoveChestToSlot(chestType); });
}

// Relies on availableChestSlot, set by OnChestSpawned before either button gets this handler.
void RewardScreenController::MoveChestToSlot(ChestType chest) {
    RewardScreenUI* screen = rewardScreenUI.Get();
    ChestSlotsController* slots = chestSlotController.Get();
    if (!screen || !slots) return;
    // From here the model belongs with the slot bar, and EndCommon must not destroy it.
    chestClaimed = true;
    // Both handlers go, so a second press of either button can't add the chest twice.
    screen->CollectButtonPressed.Remove({this, MOVE_CHEST_KEY.action});
    screen->BecomeVIPButtonPressed.Remove({this, MOVE_CHEST_KEY.action});
    // Subscribed before the chest is handed over, so an arrival raised during that call isn't
    // missed.
    arrivalConnection_ = slots->ChestArrivedAtSlot.Subscribe([this] { OnChestAddedToSlot(); });
    slots->AddExistingChestToSlot(chest, screen->SpawnedChest(), availableChestSlot);
    screen->ToggleCollectButton(false);
}

// Answers one arrival, then lets the player continue; that button has ended the sequence since the
// victory screen was set up.
void RewardScreenController::OnChestAddedToSlot() {
    arrivalConnection_.Disconnect();
    if (RewardScreenUI* screen = rewardScreenUI.Get()) screen->ToggleContinueButton(true);
}

void RewardScreenController::PlacePendingChest() {
    platform::SecondStore& store = platform::Prefs::Second();
    if (!store.HasKey(PENDING_CHEST_KEY)) return;
    ChestBank* bank = ChestBank::Instance();
    // The key is left in place here, so the next removal or the next start of the scene tries
    // again.
    if (!bank || bank->GetAvailableSlotIndex() < 0) return;
    const std::optional<ChestType> chest = ToChestType(store.GetInt(PENDING_CHEST_KEY, -1));
    // Deleted before the chest is added, so it can't be placed twice if adding it leads back here.
    // A stored number that is no chest kind is dropped as well.
    store.DeleteKey(PENDING_CHEST_KEY);
    if (chest) bank->AddChestToNextAvailableSlot(*chest);
}

// ---- The end ---------------------------------------------------------------------------------------

void RewardScreenController::ClearScreenHandlers() {
    RewardScreenUI* screen = rewardScreenUI.Get();
    if (!screen) return;
    // The lists belong to the screen and outlast the sequence; handlers left in them would fire in
    // the next one.
    for (engine::ui::ClickList* list :
         {&screen->ContinueButtonPressed, &screen->NoFreeSlotButtonPressed, &screen->CollectButtonPressed,
          &screen->BecomeVIPButtonPressed, &screen->ChestRewardSpawned})
        list->Clear();
}

void RewardScreenController::EndCommon() {
    // Turns away a second end request during the wait before the finish.
    ending_ = true;
    // Steps still waiting must stop before the cleanup, or they would switch parts of the screen
    // on again.
    for (engine::RoutineHandle& handle : delayed_) StopRoutine(handle);
    delayed_.clear();
    if (rewardAllocationHandler_) {
        // Moved out and reset before the call, so the reward is granted once at most. The explicit
        // null is needed because a moved-from std::function has no specified content.
        auto grant = std::move(rewardAllocationHandler_);
        rewardAllocationHandler_ = nullptr;
        grant();
    }
    ClearScreenHandlers();
    RewardScreenUI* screen = rewardScreenUI.Get();
    if (screen && !chestClaimed) screen->DestroySpawnedChest();
    if (screen) screen->Cleanup();
}

void RewardScreenController::EndSequence() {
    if (!running_ || ending_) return;
    EndCommon();
    // Scheduled after EndCommon, which would otherwise stop this delay along with the others.
    After(1.0, [this] { RaiseRewardSequenceFinished(); });
}

void RewardScreenController::EndSequenceAndOpenVIPShop() {
    if (!running_ || ending_) return;
    EndCommon();
    // Finishes without the one-second wait, so the exit event is raised and the screen hidden
    // before the shop opens.
    RaiseRewardSequenceFinished();
    if (IShopNavigator* shop = IShopNavigator::Instance())
        shop->OpenShopAtTab(IShopNavigator::VIP_TAB);
    else if (MainSceneUIManager* manager = MainSceneUIManager::Instance())
        manager->ChangeView(ViewNames::Shop);
}

// Last step of both endings. The exit event is raised while the screen is still up and
// chestClaimed still holds its value.
void RewardScreenController::RaiseRewardSequenceFinished() {
    delayed_.clear();
    running_ = false;
    ending_ = false;
    PostBattleScreenExited.Raise();
    if (RewardScreenUI* screen = rewardScreenUI.Get()) screen->Hide();
    // Reads chestClaimed, so the reset has to come after it.
    if (ChestSlotsController* slots = chestSlotController.Get()) slots->ToggleSlots(chestClaimed, true);
    chestClaimed = false;
}

}  // namespace Kestrune
