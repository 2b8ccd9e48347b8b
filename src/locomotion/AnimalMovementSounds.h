#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace Kestrune {

class ISplashEffectSpawner;

// Footstep loops of a walking body, chosen from its animator's velocity: a walk or a run loop, on
// land or in water. Flying bodies keep whatever loop plays.
class AnimalMovementSounds : public engine::Component {
public:
    enum class MovementState {
        STOPPED = 0,
        WALKING = 1,
        RUNNING = 2,
        JUMPING = 3,
        FLYING = 4,
    };

    static constexpr float RUNNING_THRESHOLD = 2.5f;
    static constexpr float WALK_THRESHOLD = 0.2f;
    static constexpr float MIN_MOVEMENT_FOR_SPLASH = 0.02f;
    static constexpr float MIN_TIME_FOR_SPLASH = 0.2f;

    // Editor data.
    engine::AudioClipPtr walking, running, inWaterWalk, inWaterFast, jump;
    engine::Ref<engine::AudioSource> audioSource;  // the body's own source when not set

    // Asked by the splash service while it places splashes; a true answer resets the gate.
    bool CanSpawnSplash();
    bool IsRunning() const { return currentState == MovementState::RUNNING; }
    float FrontSplashOffset() const { return frontSplashOffset; }
    float RearSplashOffset() const { return rearSplashOffset; }
    MovementState CurrentState() const { return currentState; }
    bool InWater() const { return inWater; }
    engine::AudioSource* Source() const { return audioSource.Get(); }

    void OnBegin() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void Play(MovementState state);
    void StopSounds();

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Component> splashSpawner;
    MovementState currentState = MovementState::STOPPED;
    engine::Vector2 velocity{0, 0};
    bool jumping = false;
    bool isFlyingAnimal = false;
    bool flying = false;
    bool inWater = false;
    engine::Vector3 previousPosition{0, 0, 0};
    float movementSinceLastSplash = 0;
    float timeSinceLastSplash = 0;
    float frontSplashOffset = 1;
    float rearSplashOffset = 0;
};

}  // namespace Kestrune
