#pragma once

#include "app/State.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Kestrune {

class AnimalPrey;
class AreaPreyActivityController;
class AreaUnlockController;
class EnergyContainer;
class MainSceneUIManager;
class PreyMonitor;
class ProgressQuestController;

// Free roaming, the state the game rests in: shows the Main screen and the creatures, and starts a hunt
// or a battle when the player taps a creature or starts a battle quest.
class NormalState : public State {
public:
    void OnCreate() override;
    void StartState(StateNames previousState) override;

    void TryStartHuntMode(AnimalPrey& targetPrey);
    void StartBattle();

    engine::Ref<PreyMonitor> preyMonitor;
    engine::Ref<MainSceneUIManager> mainUI;
    engine::Ref<AreaPreyActivityController> preySpawnController;
    engine::Ref<AreaUnlockController> areaUnlockController;
    engine::Ref<ProgressQuestController> progressQuestController;
    engine::Ref<EnergyContainer> energyContainer;
    engine::Event<NormalState> NormalStateInitiated;

private:
    engine::Connection preyTargeted_;
    engine::Connection battleQuestStarted_;
};

}  // namespace Kestrune
