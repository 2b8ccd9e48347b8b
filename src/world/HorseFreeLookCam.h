#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandler.h"
#include "ui/ports/IHorseFreeLookCam.h"
#include "world/FreeLookCamCustom.h"

namespace engine {
class Camera;
}  // namespace engine

namespace Kestrune {

class AnimalMovement;

// The follow view's camera on a wolf: it leads the wolf by its speed, rises with it, stays behind it
// in hold style (or while the joystick steers) and is turned freely by drag otherwise. Taps on the
// world that hit no widget send the player's own wolf there with a marker; in tap style the camera
// then turns towards the point.
class HorseFreeLookCam : public FreeLookCamCustom,
                         public engine::ui::PointerHandler,
                         public IHorseFreeLookCam {
public:
    static constexpr float MAX_RAYCAST_DIST = 100;
    static constexpr double MOVE_EFFECT_PAUSE = 0.1;  // game time

    // Editor data.
    std::string moveToParticleEffect;
    int layerMask = ~0;
    float cameraLerpTime = 1.5f;

    bool allowInput = true;

    AnimalMovement* PlayerHorse() const;
    void SetPlayerHorse(AnimalMovement* horse);
    bool MovingToPoint() const { return movingToPoint; }
    bool HandlingInput() const { return handleInput; }
    bool TurningToPoint() const { return turning; }

    engine::Event<HorseFreeLookCam> HorseFollowTargetGone;

    // The camera taps are cast through: the rig's own while it is on, the main camera otherwise.
    const engine::Camera* RayCamera() const;

    void RotateToBehindHorse();
    void RotateToHorseForward();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    // Fall-through input.
    void OnPress(bool pressed, const engine::ui::PointerEvent& event) override;
    void OnTap(const engine::ui::PointerEvent& event) override;
    void OnDragStart(const engine::ui::PointerEvent& event) override;
    void OnDragEnd(const engine::ui::PointerEvent& event) override;

protected:
    void FollowTarget(float deltaTime) override;

private:
    static bool HoldStyle();
    void AdjustHeight(float deltaTime);
    void MoveToTappedPoint(const engine::Vector2& screenPoint);
    void DropMarker(const engine::Vector3& point);
    void StartTurnTo(const engine::Vector3& point);
    void StepTurn();
    bool FollowsOtherPlayer() const;

    engine::Ref<AnimalMovement> playerHorse;
    bool handleInput = false;
    float previousSpeedFollowMult = 0;
    bool movingToPoint = false;
    bool canSpawnMoveEffect = true;
    bool canPlayTapSound = true;
    engine::Vector2 fingerPoint{0, 0};

    bool turning = false;
    float turnElapsed = 0;
    engine::Quaternion turnStart = engine::math::Identity();
    engine::Quaternion turnEnd = engine::math::Identity();
    float turnStartTilt = 0;
};

}  // namespace Kestrune
