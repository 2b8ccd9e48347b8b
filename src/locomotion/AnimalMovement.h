#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/navigation/OffMeshLinkData.h"
#include "locomotion/MovementSpeed.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace platform {
class RoomView;
}

namespace Kestrune {

// Locomotion of every walking body on the navigation mesh. The agent only simulates (its own
// position updates are off): this component places the body on the agent's next position after each
// animation step, picks the agent's speed and acceleration every frame, feeds the animator's velocity
// parameters, tilts the body to the ground and carries it over jump links in a scripted jump.
// A networked body that another client owns keeps this component and its agent switched off.
class AnimalMovement : public engine::Component {
public:
    enum class MovementState {
        IDLE = 0,
        MOVING = 1,
        JUMPING = 2,
        STATIONARY_ANIM = 3,
    };
    enum class JumpState {
        TAKE_OFF = 0,
        IN_AIR = 1,
        LANDING = 2,
    };

    static constexpr float RUN_TOP_SPEED = 10;
    static constexpr float WALK_TOP_SPEED = 2.5f;
    static constexpr float MIN_MOVING_DISTANCE = 0.1f;
    static constexpr float JUMP_HEIGHT = 1;
    // Acceleration that stops a body on the spot.
    static constexpr float INSTANT_ACCELERATION = 10000;

    // Which acceleration rule applies this frame; the number is the agent's next acceleration.
    struct AccelerationInputs {
        float current = 0;
        float original = 0;
        bool hunting = false;
        bool pathPending = false;
        float remainingDistance = 0;
        float velocityLength = 0;
        float turnAngle = 0;  // degrees between the body's forward and the way to the steering target
        float deltaTime = 0;
    };
    float NextAcceleration(const AccelerationInputs& in) const;

    void MoveToPosition(const engine::Vector3& point);
    void FaceDirection(const engine::Vector3& direction);
    void WarpTo(const engine::Vector3& point);
    void StopMoving();
    void SetTopSpeed(MovementSpeed speed);
    void SetTopSpeed(float speed);
    float TopSpeed() const { return currentMaxVelocity; }
    // The start point is not needed: the agent finds its own way to the end.
    void JumpOverObstacle(const engine::Vector3& start, const engine::Vector3& end);
    float GetSpeed() const { return velocity.y; }
    engine::Vector2 Velocity() const { return velocity; }
    bool CanDoStationaryAnimation() const;
    void PerformingStationaryAnim();
    void StationaryAnimFinished();

    MovementState CurrentState() const { return currentState; }
    JumpState CurrentJumpState() const { return currentJumpState; }
    bool IsLocal = false;
    bool IsHunting = false;
    // Keeps the far-distance speed near the destination.
    bool UseHighAcceleration = false;
    // Local, or owned by this client: this client simulates the body.
    bool IsSimulatedHere() const;

    engine::NavMeshAgent* NavAgent() const { return navAgent.Get(); }
    engine::Animator* Anim() const { return anim.Get(); }

    engine::Event<AnimalMovement> ReturnedToIdle;

    void OnCreate() override;
    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    virtual void Jump();

protected:
    virtual void JumpFinished();
    virtual void HandleJumping();
    virtual engine::Vector3 GetNormal();

    void ReturnToIdle();
    void PushVelocity();
    void Tilt();
    // Game time of this frame.
    float Delta() const;
    // The link's end, or the agent's destination when no link is held.
    engine::Vector3 LinkEnd() const;
    // Puts the agent back on its way after a jump or a flown crossing.
    void ResumeAfterCrossing();

    engine::Ref<engine::NavMeshAgent> navAgent;
    engine::Ref<engine::Animator> anim;

    MovementState currentState = MovementState::IDLE;
    float accelerateVelocityThreshold = 4;
    float accelerateDistThreshold = 3;
    float highAcceleration = 40;
    float originalAcceleration = 0;
    float inclineRotationPerFrame = 1;
    engine::Quaternion lookRotation{1, 0, 0, 0};
    engine::Quaternion previousRotation{1, 0, 0, 0};
    engine::Vector2 deltaPosition{0, 0};
    engine::Vector2 velocity{0, 0};
    // A body nobody has given a top speed walks rather than stands.
    float currentMaxVelocity = WALK_TOP_SPEED;

    JumpState currentJumpState = JumpState::TAKE_OFF;
    engine::OffMeshLinkData currentLinkData;
    engine::Vector3 jumpInitialPos{0, 0, 0};
    engine::Vector3 jumpEndPos{0, 0, 0};
    engine::Quaternion jumpInitialRot{1, 0, 0, 0};
    engine::Quaternion jumpDesiredRot{1, 0, 0, 0};
    float takeOffDuration = 0;
    float inAirDuration = 0;
    float landingDuration = 0;
    float currentJumpTime = 0;
    float preLandingTime = 0;

private:
    void MovingStep();
    void AdjustTopSpeed();
    void AdjustAcceleration();
    void PlaceOnAgent();
    void LinkReached();

    engine::Ref<platform::RoomView> roomView_;  // looked up at the begin step
    engine::Connection animMoved_;
    engine::Connection linkReached_;
    bool remoteOwned_ = false;
};

}  // namespace Kestrune
