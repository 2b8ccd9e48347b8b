#pragma once

#include "app/State.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Kestrune {

class AnimalMovement;
class AnimalPrey;
class MainViewNavigator;
class OversightModel;
class PreyMonitor;
class StationaryLookAtCamera;

// The run at a tapped creature under the chase screen. Close to a prey the chase begins (Hunt); close
// to a fighting animal the battle does. A tap on the world, or the target's disappearance, calls the
// run off and returns to Normal; the energy paid for it is not returned.
class PreHuntState : public State {
public:
    static constexpr float LET_RABBIT_GET_AHEAD_DIST = 20;  // squared
    static constexpr float LET_RABBIT_GET_AHEAD_SPEED = 3;
    static constexpr float MIN_PREY_HEAD_START = 0;  // squared

    // Editor data.
    engine::Ref<PreyMonitor> preyMonitor;
    engine::Ref<StationaryLookAtCamera> stationaryLookAtCamera;
    engine::Ref<MainViewNavigator> mainViewNav;
    engine::Ref<engine::Camera> followCam;
    int eventLayerMask = ~0;

    int InitialLayerMask() const { return initialLayerMask; }
    AnimalPrey* Target() const;

    void OnCreate() override;
    void StartState(StateNames previousState) override;
    void StateUpdate() override;
    void OnEnd() override;

    void EndPreHunt();
    void ShowHuntMode(engine::GameObject* wolf);
    void DisableLookAtCamera();
    void PrepareBattleData();

private:
    engine::GameObject* WolfObject() const;
    void RestoreLayers();

    engine::Ref<OversightModel> oversightModel;
    engine::Ref<AnimalMovement> selectedHorse;
    int initialLayerMask = ~0;
    engine::Connection tapped_;
};

}  // namespace Kestrune
