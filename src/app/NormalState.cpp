/*
 * Wires the resting state to its two ways out. A tapped animal reaches TryStartHuntMode and a
 * begun battle quest reaches StartBattle, both through subscriptions made in OnCreate, and either
 * may move the state machine on. StartState runs on entry, brings back the main scene's world,
 * music and screen, and then raises NormalStateInitiated.
 */
#include "app/NormalState.h"

#include <string>

#include "app/StateMachine.h"
#include "core/sound/SoundManager.h"
#include "engine/Log.h"
#include "progression/quests/ProgressQuestController.h"
#include "ui/framework/MainSceneUIManager.h"
#include "wolves/currencies/EnergyContainer.h"
#include "wolves/roster/DifficultyCurves.h"
#include "world/AnimalPrey.h"
#include "world/AreaPreyActivityController.h"
#include "world/AreaUnlockController.h"
#include "world/PreyMonitor.h"

namespace Kestrune {

void NormalState::OnCreate() {
    if (PreyMonitor* monitor = preyMonitor.Get())
        preyTargeted_ = monitor->PreyTargeted.Subscribe([this](AnimalPrey& prey) { TryStartHuntMode(prey); });
    else
        engine::Log::Error("NormalState has no PreyMonitor; tapped creatures will not start hunts");
    if (ProgressQuestController* quests = progressQuestController.Get())
        battleQuestStarted_ = quests->BattleQuestStarted.Subscribe([this] { StartBattle(); });
    else
        engine::Log::Error(
            "NormalState has no ProgressQuestController; battle quests will not start battles");
}

// The previous state is ignored, so entry does the same work wherever the game comes from. The
// event is raised last, when the areas, creatures and view have been asked to change.
void NormalState::StartState(StateNames) {
    if (auto* areas = areaUnlockController.Get()) areas->RefreshTrueAreaStates();
    if (auto* monitor = preyMonitor.Get()) monitor->ShowOverlays();
    if (auto* spawner = preySpawnController.Get()) spawner->TogglePreyActivity(true);
    if (SoundManager* sound = engine::Service<SoundManager>::Find()) sound->PlayMainSceneMusic();
    if (auto* ui = mainUI.Get()) ui->ChangeView(ViewNames::Main, true);
    NormalStateInitiated.Raise();
}

void NormalState::TryStartHuntMode(AnimalPrey& targetPrey) {
    StateMachine* machine = sM.Get();
    if (!machine) return;
    // A tap that lands while a hunt or battle runs targets nothing.
    if (machine->GetActiveState() != StateNames::Normal) return;
    // A fighting animal pays its entry fee in the battle itself, so only prey is looked up and paid here.
    if (!targetPrey.isPrey) {
        machine->GoToState(StateNames::PreHunt);
        return;
    }
    // An empty result means the prey type has no cost; a cost of 0 is still a cost and goes on to
    // UseEnergy.
    const auto cost = DifficultyCurves::GetEnergyCostToHunt(targetPrey.preyType);
    if (!cost) {
        engine::Log::Error("No hunt energy cost for prey type " +
                           std::to_string(static_cast<int>(targetPrey.preyType)) +
                           "; the hunt does not start");
        return;
    }
    EnergyContainer* energy = energyContainer.Get();
    if (!energy) {
        engine::Log::Error("NormalState has no EnergyContainer; the hunt does not start");
        return;
    }
    // Energy is spent last, so the returns above cost the player nothing, and a refusal by
    // UseEnergy leaves the state unchanged.
    if (energy->UseEnergy(*cost)) machine->GoToState(StateNames::PreHunt);
}

void NormalState::StartBattle() {
    if (StateMachine* machine = sM.Get()) machine->GoToState(StateNames::Battle);
}

}  // namespace Kestrune
