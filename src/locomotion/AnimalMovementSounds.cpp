/*
 * Chooses a looping clip from the animator's forward velocity and from whether the splash service
 * finds the body in water, and restarts the source just when that choice changes. OnFrame first
 * adds up movement and time, then passes the gait to Play or StopSounds; currentState and inWater
 * remember the last choice. The movement and time totals also feed CanSpawnSplash, which the
 * splash service may call while Play is asking it about water, so they have to be current by then.
 */
#include "locomotion/AnimalMovementSounds.h"

#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "locomotion/FlyingAnimalMovement.h"
#include "locomotion/ISplashEffectSpawner.h"

namespace Kestrune {

namespace {

// With no SoundManager to ask, movement sounds count as switched on.
bool MovementSoundsOn() {
    const SoundManager* sounds = engine::Service<SoundManager>::Find();
    return !sounds || sounds->playMovementSounds;
}

bool BoolIfPresent(const engine::Animator* anim, const char* name) {
    return anim && anim->HasParameter(name) && anim->GetBool(name);
}

// A missing animator or parameter reads as 0, which OnFrame treats as standing still.
float FloatIfPresent(const engine::Animator* anim, const char* name) {
    return anim && anim->HasParameter(name) ? anim->GetFloat(name) : 0.0f;
}

}  // namespace

void AnimalMovementSounds::OnBegin() {
    anim = Owner().GetComponent<engine::Animator>();
    if (!audioSource) audioSource = Owner().GetComponent<engine::AudioSource>();
    if (const auto* flyer = Owner().GetComponent<FlyingAnimalMovement>())
        isFlyingAnimal = flyer->isFlyingAnimal;
    else
        isFlyingAnimal = flying = false;
    previousPosition = OwnerTransform().Position();
    if (engine::GameObject* scripts = engine::Engine::Get().FindWithTag("Scripts")) {
        for (const auto& component : scripts->Components())
            if (dynamic_cast<ISplashEffectSpawner*>(component.get())) splashSpawner = component.get();
    }
}

void AnimalMovementSounds::OnFrame() {
    const float dt = engine::Time::DeltaTime();
    timeSinceLastSplash += dt;
    const engine::Vector3 position = OwnerTransform().Position();
    movementSinceLastSplash += engine::math::SqrMagnitude(position - previousPosition);
    previousPosition = position;
    jumping = false;

    const engine::Animator* animator = anim.Get();
    if (isFlyingAnimal)
        flying = BoolIfPresent(animator, "flying") || BoolIfPresent(animator, "climbingOrDescending");
    velocity = {FloatIfPresent(animator, "velx"), FloatIfPresent(animator, "velz")};

    engine::AudioSource* source = audioSource.Get();
    if (!MovementSoundsOn() && source && source->IsClipPlaying()) source->Stop();

    // Recording FLYING makes the first frame on the ground differ from the stored state, so a
    // landing body picks its loop afresh or falls silent at once.
    if (flying) {
        currentState = MovementState::FLYING;
        return;
    }
    // Both limits are exclusive: a forward velocity of 2.5 still walks and 2.6 runs, while 0.2 or
    // less, backward movement included, stops the loop.
    if (velocity.y > RUNNING_THRESHOLD)
        Play(MovementState::RUNNING);
    else if (velocity.y > WALK_THRESHOLD)
        Play(MovementState::WALKING);
    else
        StopSounds();
}

void AnimalMovementSounds::Play(MovementState state) {
    auto* splashes = dynamic_cast<ISplashEffectSpawner*>(splashSpawner.Get());
    // Ask before the early return, even when the gait is unchanged: the question may spawn
    // splashes, and a body walking from land into water needs the other clip.
    const bool water = splashes ? splashes->InWater(*this) : false;
    if (water == inWater && state == currentState) return;
    inWater = water;
    engine::AudioSource* source = audioSource.Get();
    const bool run = state == MovementState::RUNNING;
    const engine::AudioClipPtr& clip = water ? (run ? inWaterFast : inWaterWalk) : (run ? running : walking);
    if (source && clip && MovementSoundsOn()) {
        source->clip = clip;
        source->loop = true;
        source->Play();
    }
    currentState = state;
}

void AnimalMovementSounds::StopSounds() {
    if (currentState == MovementState::STOPPED) return;
    if (engine::AudioSource* source = audioSource.Get()) {
        // Only the four movement loops are stopped here; another clip playing on the same source
        // is left to finish.
        for (const auto* loop : {&walking, &running, &inWaterWalk, &inWaterFast})
            if (*loop && source->clip == *loop && source->IsClipPlaying()) source->Stop();
    }
    currentState = MovementState::STOPPED;
}

bool AnimalMovementSounds::CanSpawnSplash() {
    if (movementSinceLastSplash > MIN_MOVEMENT_FOR_SPLASH && timeSinceLastSplash > MIN_TIME_FOR_SPLASH) {
        movementSinceLastSplash = 0;
        timeSinceLastSplash = 0;
        return true;
    }
    return false;
}

void AnimalMovementSounds::OnDisable() {
    if (engine::AudioSource* source = audioSource.Get()) source->Stop();
}

}  // namespace Kestrune
