#pragma once

#include <vector>

#include "core/camera/StationaryCamOffsets.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Kestrune {

class BattleEntityController;
class StationaryLookAtCamera;

// The battle's camera over the look-at camera on the same object: the arena's resting view, the view
// that follows a combatant during an action, and tap picking. While enabled it is the fall-through
// receiver (handed back to the one it took over from when it is disabled): a tap on no widget that
// hits a combatant of `selectableTeamIndex` raises `InteractionMade` (with the forward-button sound)
// while `enableInteraction` is on. The Battle state hands this component out as its
// `IBattleCameraSource` camera.
class BattleCamera : public engine::Component, public engine::ui::PointerHandler {
public:
    static constexpr float PICK_DISTANCE = 100;

    int raycastLayerMask = ~0;
    engine::Event<BattleCamera, const std::vector<BattleEntityController*>&> InteractionMade;
    bool enableInteraction = false;
    int selectableTeamIndex = 1;
    engine::Vector3 entityPositionOffset{0, 3, -6};
    engine::Vector3 entityLookatOffset{0, 1, 0};
    engine::Vector3 startPos{0, 0, 0};
    float lerpSpeed = 1;
    engine::Vector3 arenaLookAtPos{0, 8, -14};
    engine::Vector3 arenaLookAtOffset{0, 0, 0};
    engine::Ref<engine::GameObject> arenaTransform;

    StationaryLookAtCamera* stationaryLookAt() const { return stationaryLookAt_.Get(); }

    // The resting view over the arena; snapping places the camera at once.
    void MoveCameraToBattlePosition(bool snap);
    void FollowEntity(engine::GameObject* entity, bool snap);
    void FollowEntity(engine::GameObject* entity, const StationaryCamOffsets& offsets, bool snap);
    void FollowEntity(engine::GameObject* entity, const engine::Vector3& lookAtOffset,
                      const engine::Vector3& positionOffset, bool snap);
    void ChangeLookAtTarget(engine::GameObject* target, bool snap);
    void ChangeLookAtTarget(engine::GameObject* target, const StationaryCamOffsets& offsets, bool snap);
    void ToggleLookAt(bool on);
    void ToggleMovement(bool on);
    void SetLerpSpeed(float rate);
    void InitializePositions();
    void ResetCamera();
    void DisableEntityFollow();
    // A tap at that screen point.
    void HandleTap(const engine::Vector2& screenPoint);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTap(const engine::ui::PointerEvent& event) override;

private:
    engine::Ref<engine::Camera> thisCamera_;
    engine::Ref<StationaryLookAtCamera> stationaryLookAt_;
    bool initialized_ = false;
    engine::Ref<engine::GameObject> takenFrom_;
};

}  // namespace Kestrune
