/*
 * Steps the reward screen through a hunt or a won battle, one sequence at a time. BeginSequence
 * takes the running flag; timed actions queued with After and button handlers then move the screen
 * on. A won chest is claimed through MoveChestToSlot, and its arrival brings up the continue
 * button. Both endings go through EndCommon, which stops the timers and clears the handlers, and
 * then RaiseRewardSequenceFinished, which frees the flag for the next sequence.
 */
#include "progression/rewards/RewardScreenController.h"

#include <string>

#include "core/util/IntIdEventArgs.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Sprite.h"
#include "habitats/IShopNavigator.h"
#include "progression/chests/ChestBank.h"
#include "progression/chests/ChestSlotsController.h"
#include "progression/chests/IChestService.h"
#include "progression/rewards/RewardScreenUI.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/currencies/IVipSubscription.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/roster/DifficultyCurves.h"
#include "world/AnimalPrey.h"

namespace Kestrune {

namespace {
// Just the action names of these keys are used: handlers are added and removed under this
// controller plus the name, so both sides must build the same pair.
const engine::ui::ActionKey MOVE_CHEST_KEY{nullptr, "MoveChestToSlot"};
const engine::ui::ActionKey CHEST_SPAWNED_KEY{nullptr, "OnChestSpawned"};
}  // namespace

// ---- Set-up ----------------------------------------------------------------------------------------

void RewardScreenController::OnBegin() {
    PlayerXpBank* xp = engine::Service<IOversightHub>::Find()
                           ? engine::Service<IOversightHub>::Find()->GetPlayerXpBank()
                           : nullptr;
    if (xp) {
        connections_.push_back(
            xp->PlayerLevelChanged.Subscribe([this](PlayerXpBank&, const IntIdEventArgs& args) {
                // The requirement must be updated before the bar is drawn, as ShowChestBar reads
                // it.
                UpdateBattlesReqForChest(args.ID);
                ShowChestBar();
            }));
    }
    // Without a player XP bank the bar is set up as for level 1.
    UpdateBattlesReqForChest(xp ? xp->PlayerLevel() : 1);
    ShowChestBar();
}

void RewardScreenController::ShowChestBar() const {
    const ChestBank* bank = engine::Service<ChestBank>::Find();
    if (RewardScreenUI* screen = rewardScreenUI.Get())
        screen->SetChestBarValues(bank ? bank->BattlesTowardsChest() : 0, battlesReqForChest, true);
}

void RewardScreenController::UpdateBattlesReqForChest(int playerLevel) {
    battlesReqForChest = DifficultyCurves::At(DifficultyCurves::BattlesReqForChest, playerLevel);
}

bool RewardScreenController::PlayerIsVip() {
    return IVipSubscription::PlayerIsVip();
}

bool RewardScreenController::BeginSequence() {
    if (running_) {
        engine::Log::Warning("A reward sequence is already showing; the new one is not started");
        return false;
    }
    if (!rewardScreenUI) {
        engine::Log::Error("The reward screen is missing");
        return false;
    }
    // Set after both checks, so a refused start changes nothing; it stays set until
    // RaiseRewardSequenceFinished.
    running_ = true;
    ending_ = false;
    chestClaimed = false;
    return true;
}

void RewardScreenController::After(double seconds, std::function<void()> action) {
    // The handle is kept so that EndCommon can stop an action that has not run yet.
    delayed_.push_back(StartRoutine(Delayed(seconds, std::move(action))));
}

// Both parameters are taken by value: they live in the coroutine's frame across the wait, where a
// reference to the caller's function could dangle.
engine::Routine RewardScreenController::Delayed(double seconds, std::function<void()> action) {
    co_await engine::WaitSeconds(seconds);
    action();
}

// ---- The hunt --------------------------------------------------------------------------------------

int RewardScreenController::CalculatePreyMeat(const AnimalPrey& animalPrey) {
    const int meat = engine::Random::Shared().Range(animalPrey.MinMeat, animalPrey.MaxMeat);
    // A roll of 7 gives a VIP player 14.
    return PlayerIsVip() ? meat * 2 : meat;
}

void RewardScreenController::ShowHuntRewardSequence(AnimalPrey& animalPrey, const HuntKillReward& granted) {
    if (!BeginSequence()) return;
    RewardScreenUI& screen = *rewardScreenUI.Get();
    const int meat = granted.meat;
    engine::Ref<engine::GameObject> prey(&animalPrey.Owner());
    if (granted.vipDoubled) {
        // The granted amount already includes the VIP doubling, so half is shown first and the
        // whole after: 14 appears as 7, then as 14.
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
    // After a hunt the collect button ends the sequence; after a battle it moves the chest.
    screen.CollectButtonPressed.Add({this, "EndSequence"}, [this] { EndSequence(); });
    if (engine::ui::Sprite* empty = screen.chestEmptySprite.Get()) empty->Owner().SetActive(false);
    screen.Show();
    if (DynamicLocalizedUILabel* heading = screen.headingLabel.Get())
        heading->SetTextFromTerm("Hunt Successful!");
}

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

// ---- The battle ------------------------------------------------------------------------------------

void RewardScreenController::ShowPostBattleVictoryScreen(const ChestBank::BattleWin& win) {
    if (!BeginSequence()) return;
    RewardScreenUI& screen = *rewardScreenUI.Get();
    if (DynamicLocalizedUILabel* heading = screen.headingLabel.Get()) heading->SetTextFromTerm("Battle Won!");
    screen.Show();
    // Copied out of win, since the delayed actions run after this call has returned and the
    // referenced object may be gone by then.
    const int reached = win.reached;
    const int required = win.required;
    availableChestSlot = win.slot;
    if (win.chest) {
        const ChestType chest = *win.chest;
        IChestService* chests = engine::Service<IChestService>::Find();
        // The template and the spawn handler are in place before the chest progression is shown at
        // 2 seconds.
        screen.wonChestTemplate = chests ? chests->ModelTemplate(chest) : std::string();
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
}

void RewardScreenController::OnChestSpawned(ChestType chestType) {
    RewardScreenUI* screen = rewardScreenUI.Get();
    if (!screen) return;
    if (ChestSlotsController* slots = chestSlotController.Get()) {
        slots->Owner().SetActive(true);
        slots->ToggleSlots(true, false);
    }
    // Removed on first use, so a further spawn would not add the button handlers again.
    screen->ChestRewardSpawned.Remove({this, CHEST_SPAWNED_KEY.action});
    if (availableChestSlot < 0) {
        // Every slot was full at the win: the chest waits in the bank's queue for the next free slot.
        After(2.0, [this] {
            if (RewardScreenUI* ui = rewardScreenUI.Get()) ui->ToggleNoFreeSlotDialog(true);
        });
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

void RewardScreenController::MoveChestToSlot(ChestType chest) {
    RewardScreenUI* screen = rewardScreenUI.Get();
    ChestSlotsController* slots = chestSlotController.Get();
    if (!screen || !slots) return;
    // From here on EndCommon leaves the spawned chest alone, and the closing ToggleSlots call is
    // given true.
    chestClaimed = true;
    // Both buttons lose this handler at the first press, so a second press does not add the chest
    // again.
    screen->CollectButtonPressed.Remove({this, MOVE_CHEST_KEY.action});
    screen->BecomeVIPButtonPressed.Remove({this, MOVE_CHEST_KEY.action});
    // Subscribed before the chest is sent off, so even an arrival raised during that call is
    // heard.
    arrivalConnection_ = slots->ChestArrivedAtSlot.Subscribe([this] { OnChestAddedToSlot(); });
    slots->AddExistingChestToSlot(chest, screen->SpawnedChest(), availableChestSlot);
    screen->ToggleCollectButton(false);
}

void RewardScreenController::OnChestAddedToSlot() {
    // One arrival is enough; the continue button then leads to EndSequence through the handler
    // added in ShowPostBattleVictoryScreen.
    arrivalConnection_.Disconnect();
    if (RewardScreenUI* screen = rewardScreenUI.Get()) screen->ToggleContinueButton(true);
}

// ---- The end ---------------------------------------------------------------------------------------

void RewardScreenController::ClearScreenHandlers() {
    // Whole lists are emptied, whoever added the handlers, so nothing from this sequence is left
    // when the next one adds its own.
    RewardScreenUI* screen = rewardScreenUI.Get();
    if (!screen) return;
    for (engine::ui::ClickList* list :
         {&screen->ContinueButtonPressed, &screen->NoFreeSlotButtonPressed, &screen->CollectButtonPressed,
          &screen->BecomeVIPButtonPressed, &screen->ChestRewardSpawned})
        list->Clear();
}

void RewardScreenController::EndCommon() {
    ending_ = true;
    // Stopped before Cleanup, so no queued action switches parts of the screen on again
    // afterwards.
    for (engine::RoutineHandle& handle : delayed_) StopRoutine(handle);
    delayed_.clear();
    ClearScreenHandlers();
    RewardScreenUI* screen = rewardScreenUI.Get();
    // An unclaimed chest goes with the screen; a claimed one has been handed to the slots and must
    // survive.
    if (screen && !chestClaimed) screen->DestroySpawnedChest();
    if (screen) screen->Cleanup();
}

void RewardScreenController::EndSequence() {
    // A second press during the closing second finds ending_ set and does nothing.
    if (!running_ || ending_) return;
    EndCommon();
    // Queued after EndCommon, which stops the delayed actions and would cancel this one too;
    // running_ would then stay set and later sequences would be refused.
    After(1.0, [this] { RaiseRewardSequenceFinished(); });
}

void RewardScreenController::EndSequenceAndOpenVIPShop() {
    if (!running_ || ending_) return;
    EndCommon();
    // There is no closing wait here: the sequence finishes at once, so the reward screen is told
    // to hide before the shop opens.
    RaiseRewardSequenceFinished();
    if (IShopNavigator* shop = engine::Service<IShopNavigator>::Find())
        shop->OpenShopAtTab(IShopNavigator::VIP_TAB);
    else if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
        manager->ChangeView(ViewNames::Shop);
}

void RewardScreenController::RaiseRewardSequenceFinished() {
    delayed_.clear();
    running_ = false;
    ending_ = false;
    PostBattleScreenExited.Raise();
    if (RewardScreenUI* screen = rewardScreenUI.Get()) screen->Hide();
    // Needs chestClaimed as the sequence left it, so the reset comes after.
    if (ChestSlotsController* slots = chestSlotController.Get()) slots->ToggleSlots(chestClaimed, true);
    chestClaimed = false;
}

}  // namespace Kestrune
