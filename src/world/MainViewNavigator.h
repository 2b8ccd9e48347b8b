#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ExecutionOrder.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/physics/Plane.h"
#include "engine/ui/PointerHandler.h"
#include "ui/ports/IMainViewNavigator.h"

namespace engine {
class GameObject;
class TouchCamera;
class Transform;
}  // namespace engine

namespace Kestrune {

class AnimalMovement;

// The camera rig of the world screens: follows the player's wolf a little ahead of where it runs,
// glides to targets other code asks for and reports the arrival, and turns taps on the world that hit
// no widget into actions (an interactable is triggered, any other ground is where the wolf walks to).
// It is the UI's fall-through receiver while enabled, and hands drags on to the touch camera.
class MainViewNavigator : public engine::Component,
                          public engine::ui::PointerHandler,
                          public IMainViewNavigator {
public:
    // After the wolves: their animators place the bodies in the late step of the same frame.
    static constexpr int EXECUTION_ORDER = engine::ExecutionOrder::CAMERA;
    static constexpr float SMOOTH_TIME = 0.4f;
    static constexpr float REACHED_POS_THRESHOLD = 0.4f;
    static constexpr float MAX_RAYCAST_DIST = 500;
    static constexpr double FOLLOW_RESUME_DELAY = 2.0;  // real time
    static constexpr double MOVE_EFFECT_PAUSE = 0.1;    // game time

    // Editor data.
    std::string moveToParticleEffect;
    int raycastLayerMask = ~0;
    bool canStopDrag = true;
    bool canInteract = true;

    AnimalMovement* PlayerHorse() const;
    void SetPlayerHorse(AnimalMovement* horse);
    bool MovingToTarget() const { return movingToTarget; }
    bool FollowingHorse() const { return followingHorse; }
    bool MovingToPoint() const { return movingToPoint; }
    engine::Vector3 CameraOffset() const { return cameraOffset; }
    engine::Vector3 TargetPosition() const { return targetPosition; }

    engine::Event<MainViewNavigator, MainViewNavigator&> ReachedPosition;
    // A glide stopped by a drag before it arrived: whoever waits for ReachedPosition hears this instead.
    engine::Event<MainViewNavigator, MainViewNavigator&> GlideCancelled;
    engine::Event<MainViewNavigator> Tapped;

    void MoveToLookAt(engine::Transform& target);
    void LookAtImmediately(const engine::Transform& target);
    void FollowHorse() { followingHorse = true; }
    void ToggleTouchCam(bool enabled) override;
    bool HorseWithinMainViewBounds() const;

    // Fall-through input.
    void OnPress(bool pressed, const engine::ui::PointerEvent& event) override;
    void OnTap(const engine::ui::PointerEvent& event) override;
    void OnDragStart(const engine::ui::PointerEvent& event) override;
    void OnDrag(const engine::ui::PointerEvent& event) override;
    void OnDragEnd(const engine::ui::PointerEvent& event) override;

    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateFrame() override;

private:
    void SmoothStep(const engine::Vector3& point);
    void HandleTap(const engine::Vector2& screenPoint);
    void DropMarker(const engine::Vector3& point);
    static bool JoystickStyle();

    engine::Ref<AnimalMovement> playerHorse;
    engine::Ref<engine::TouchCamera> mtCamera;
    engine::Ref<engine::GameObject> targetTransform;
    engine::Plane groundPlane;
    engine::Vector3 cameraOffset{0, 0, 0};
    engine::Vector3 velocity{0, 0, 0};
    engine::Vector3 targetPosition{0, 0, 0};
    bool movingToTarget = false;
    bool followingHorse = true;
    float previousSpeedFollowMult = 0;
    bool movingToPoint = false;
    bool canSpawnMoveEffect = true;
    bool canPlayTapSound = true;

    // The finger as the fall-through last saw it.
    engine::Vector2 fingerPoint{0, 0};
    bool fingerDown = false;
    bool released = false;  // since the last late frame
    engine::Connection navigationTypeChanged_;
};

}  // namespace Kestrune
