#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "progression/chests/ChestBank.h"
#include "wolves/roster/ChestType.h"
#include "world/IRewardScreen.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class ChestSlotsController;
class RewardScreenUI;

// The reward sequence that closes every successful hunt and every won battle. It shows what was
// granted and saved when the kill landed or the battle was won: the hunt's meat (doubled for VIP), the
// battle chest bar and, when it filled, the chest flying to its slot or told to wait for one. Nothing
// is granted here, so however the screen ends nothing is lost or given twice. PostBattleScreenExited is
// raised once the screen has gone.
class RewardScreenController : public engine::Component, public IRewardScreen {
public:
    static constexpr double SHOW_MEAT_REWARD_TIME = 0.6;
    static constexpr double SHOW_VIP_BONUS_TIME = 1.2;
    static constexpr double SHOW_VIP_OFFER_TIME = 1.5;
    static constexpr double SHOW_CONTINUE_BUTTON_TIME = 2.0;
    static constexpr int VIP_SHOP_TAB = 2;

    engine::Ref<RewardScreenUI> rewardScreenUI;
    engine::Ref<ChestSlotsController> chestSlotController;
    // The wins a chest needs at the player's level; the battle counts against it when it is won.
    int battlesReqForChest = 3;
    int availableChestSlot = -1;
    bool chestClaimed = false;
    bool canShowVIPPanel = true;
    // Raised once a sequence's screen has gone, handlers in the order they were added.
    engine::Event<RewardScreenController> PostBattleScreenExited;

    void OnBegin() override;

    void ShowHuntRewardSequence(AnimalPrey& animalPrey, const HuntKillReward& granted) override;
    void ShowPostBattleVictoryScreen(const ChestBank::BattleWin& win);
    engine::Sink<>& ScreenExited() override { return PostBattleScreenExited; }
    bool SequenceRunning() const { return running_; }

    void UpdateBattlesReqForChest(int playerLevel);
    void EndSequence();
    void EndSequenceAndOpenVIPShop();
    void MoveChestToSlot(ChestType chest);
    void OnChestSpawned(ChestType chestType);
    void OnChestAddedToSlot();
    void RaiseRewardSequenceFinished();
    void ShowMeatReward(int numOfMeat, engine::GameObject* prey);
    void ShowVIPPanel();
    static int CalculatePreyMeat(const AnimalPrey& animalPrey);
    static bool PlayerIsVip();

private:
    bool BeginSequence();
    void After(double seconds, std::function<void()> action);
    engine::Routine Delayed(double seconds, std::function<void()> action);
    void ClearScreenHandlers();
    void EndCommon();
    void ShowChestBar() const;

    std::vector<engine::RoutineHandle> delayed_;
    std::vector<engine::Connection> connections_;
    engine::Connection arrivalConnection_;
    bool running_ = false;
    bool ending_ = false;
};

}  // namespace Kestrune
