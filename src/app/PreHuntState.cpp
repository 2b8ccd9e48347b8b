/*
 * Runs the selected wolf at the targeted creature and decides how the run ends. StartState puts
 * both on the battle layer and narrows the camera to the event mask; StateUpdate then steers each
 * frame until the squared distance falls below the limit. A prey leads to Hunt, another animal to
 * Battle, and a tap or a lost target to Normal through EndPreHunt. GoToState runs OnEnd before it
 * returns, so whatever the next state needs must be set before the switch.
 */
#include "app/PreHuntState.h"

#include <cmath>

#include "app/HuntState.h"
#include "app/OversightModel.h"
#include "app/StateMachine.h"
#include "battle/BattleAnimalDataFactory.h"
#include "battle/BattleData.h"
#include "battle/BattleTeamEntityData.h"
#include "battle/BattleWolfData.h"
#include "core/camera/StationaryLookAtCamera.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/camera/Camera.h"
#include "locomotion/AnimalMovement.h"
#include "locomotion/MovementSpeed.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/ViewNames.h"
#include "wolves/levels/PlayerXpBank.h"
#include "world/AnimalPrey.h"
#include "world/MainViewNavigator.h"
#include "world/PreyMonitor.h"
#include "world/PreySpawner.h"
#include "world/WorldLayers.h"

namespace Kestrune {

void PreHuntState::OnCreate() {
    oversightModel = engine::Engine::Get().FindObjectOfType<OversightModel>();
    // The normal mask is saved here, before StartState can replace it; saving it on entry could
    // pick up the event mask instead. Without a camera the field keeps ~0, which has every layer
    // bit set.
    if (engine::Camera* camera = followCam.Get()) initialLayerMask = camera->CullingMask();
}

AnimalPrey* PreHuntState::Target() const {
    const PreyMonitor* monitor = preyMonitor.Get();
    return monitor ? monitor->TargetPrey() : nullptr;
}

engine::GameObject* PreHuntState::WolfObject() const {
    const OversightModel* model = oversightModel.Get();
    return model ? model->CurrentWolfTransform.Get() : nullptr;
}

// The speed and hunting flag need the wolf's AnimalMovement. If it is missing, entry still
// completes and the first StateUpdate calls the run off.
void PreHuntState::StartState(StateNames) {
    if (MainViewNavigator* navigator = mainViewNav.Get())
        tapped_ = navigator->Tapped.Subscribe([this] { EndPreHunt(); });
    if (PreyMonitor* monitor = preyMonitor.Get()) monitor->HideOverlays();
    engine::GameObject* wolf = WolfObject();
    selectedHorse = wolf ? wolf->GetComponent<AnimalMovement>() : nullptr;
    if (AnimalMovement* movement = selectedHorse.Get()) {
        movement->IsHunting = true;
        movement->SetTopSpeed(MovementSpeed::Run);
    }
    ShowHuntMode(wolf);
    if (wolf) SceneObjectExtension::SetLayer(*wolf, WorldLayers::BATTLE_ENTITY, true);
    if (AnimalPrey* target = Target()) {
        SceneObjectExtension::SetLayer(target->Owner(), WorldLayers::BATTLE_ENTITY, true);
        target->canBeScared = false;
    }
    if (engine::Camera* camera = followCam.Get()) camera->SetCullingMask(eventLayerMask);
}

void PreHuntState::StateUpdate() {
    AnimalPrey* target = Target();
    engine::GameObject* wolf = WolfObject();
    AnimalMovement* movement = selectedHorse.Get();
    // The three are looked up again each frame because any of them can vanish during the run.
    if (!target || !wolf || !movement) {
        EndPreHunt();
        return;
    }
    const engine::Vector3 at = target->OwnerTransform().Position();
    movement->MoveToPosition(at);
    const engine::Vector3 between = at - wolf->transform.Position();
    // Squared length, so no square root is needed and the limits are squared too: 20 means about
    // 4.47 units. An offset of (4, 0, 3) gives 25 and the run goes on; (3, 0, 3) gives 18 and the
    // wolf is close enough.
    const float d = std::abs(glm::dot(between, between));
    if (d >= LET_RABBIT_GET_AHEAD_DIST) return;
    movement->SetTopSpeed(LET_RABBIT_GET_AHEAD_SPEED);
    StateMachine* machine = sM.Get();
    if (!machine) return;
    if (target->isPrey) {
        // Standing on the prey gives it no head start: the chase waits for the first frame apart.
        if (d <= MIN_PREY_HEAD_START) return;
        // The chase path leaves the layers and the camera mask as StartState set them;
        // InitialLayerMask() still gives the saved mask.
        DisableLookAtCamera();
        machine->GoToState(StateNames::Hunt);
        return;
    }
    // Both calls read the current target and wolf, so they come before the switch to Battle.
    PrepareBattleData();
    RestoreLayers();
    machine->GoToState(StateNames::Battle);
}

void PreHuntState::RestoreLayers() {
    if (engine::GameObject* wolf = WolfObject())
        SceneObjectExtension::SetLayer(*wolf, WorldLayers::HORSE, true);
    if (AnimalPrey* target = Target())
        SceneObjectExtension::SetLayer(target->Owner(), WorldLayers::ANIMAL, true);
    if (engine::Camera* camera = followCam.Get()) camera->SetCullingMask(initialLayerMask);
}

// Reached from a tap or from StateUpdate. Only this way out shows the overlays again.
void PreHuntState::EndPreHunt() {
    StateMachine* machine = sM.Get();
    // A tap that reaches the navigator after the run is over belongs to another state.
    if (!machine || machine->GetActiveState() != StateNames::PreHunt) return;
    if (PreyMonitor* monitor = preyMonitor.Get()) monitor->ShowOverlays();
    RestoreLayers();
    machine->GoToState(StateNames::Normal);
}

void PreHuntState::OnEnd() {
    State::OnEnd();
    tapped_.Disconnect();
    // The chase sets its own speeds; anything else gets the wolf back as the player left it.
    HuntState::ReleaseWolf(selectedHorse.Get());
}

void PreHuntState::ShowHuntMode(engine::GameObject*) {
    if (MainSceneUIManager* ui = engine::Service<MainSceneUIManager>::Find())
        ui->ChangeView(ViewNames::ChaseView, false);
}

void PreHuntState::DisableLookAtCamera() {
    // Switches off the camera's whole object, not just this component.
    if (StationaryLookAtCamera* camera = stationaryLookAtCamera.Get()) camera->Owner().SetActive(false);
}

void PreHuntState::PrepareBattleData() {
    AnimalPrey* target = Target();
    const OversightModel* model = oversightModel.Get();
    // StateUpdate has already established both: it needs a target, and WolfObject() is null
    // without a model.
    if (!target || !model) return;
    if (PreySpawner* spawner = engine::Service<PreySpawner>::Find()) {
        // find() adds no entry for an unmapped animal type. In that case the battle area set
        // earlier stays in place and only a warning is logged.
        const auto area = spawner->spawnAreaByAnimalType.find(target->animalType);
        if (area != spawner->spawnAreaByAnimalType.end())
            BattleData::SetBattleArea(area->second);
        else
            engine::Log::Warning("No area holds the battles against " + target->Owner().Name());
    }
    // The player's side starts with the selected wolf alone; the other two places are null.
    BattleData::SetBattleTeam1Data(
        BattleTeamEntityData(BattleWolfData::For(model->SelectedWolf), nullptr, nullptr));
    // Without an XP bank the opponents are generated for level 1.
    const int playerLevel = model->PlayerXpBank ? model->PlayerXpBank->PlayerLevel() : 1;
    // Three separate draws: each opponent is a creature of its own.
    auto opponent = [&] {
        return BattleAnimalDataFactory::GenerateBattleAnimalData(target->animalType, playerLevel);
    };
    auto center = opponent();
    auto front = opponent();
    auto back = opponent();
    BattleData::SetBattleTeam2Data(BattleTeamEntityData(center, front, back));
    BattleData::SetIsQuestBattle(false);
    BattleData::SetCanSelectTeam(true);
    BattleData::SetAnimalFought(target->animalType);
    BattleData::SetLockedCharacters({model->SelectedWolf});
}

}  // namespace Kestrune
