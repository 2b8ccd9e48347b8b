#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmitting = 0, StopEmittingAndClear = 1 };

// A headless particle system: no particles are drawn, but the timeline is kept exactly, so tests
// and the front end can read what plays. It emits from `startDelay` for `duration` seconds (for
// ever when looping) at `rateOverTime`; particles live `startLifetime` seconds after emission. It
// advances by frame time × `simulationSpeed`. A non-looping system stops by itself once its last
// particles have died. Child systems are the ParticleSystems on the objects below this one.
class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        float simulationSpeed = 1;
        float startDelay = 0;
        float startLifetime = 1;
        float startSizeMultiplier = 1;
        bool playOnAwake = true;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;
    };

    MainModule main;
    EmissionModule emission;
    std::string effectName;  // the template it was built from, if any

    // Restarts a stopped system; a playing one carries on. Children too unless told otherwise.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes the living particles; a playing system goes on emitting.
    void Clear(bool withChildren = true);

    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const;
    bool IsStopped() const { return !playing_ && !HasParticles(); }
    // Playing or still showing particles (this system, or any child).
    bool IsAlive(bool withChildren = true) const;
    // Seconds into the current cycle, in simulation time.
    float Time() const;
    // Simulation seconds since the last Play.
    double TotalTime() const { return simulationTime_; }
    int ParticleCount() const;

    // The systems on the objects below this one, depth-first, inactive ones included.
    std::vector<ParticleSystem*> ChildSystems() const;

    // Timed removal: destroys this system's object once its duration (start delay included) has
    // passed in game time. A looping system has no end: false, and nothing is scheduled.
    bool DestroyAfterDuration();

    void OnEnable() override;
    void OnFrame() override;

    // One simulation step of `deltaTime` seconds of game time (before simulation speed).
    void Simulate(float deltaTime);

private:
    bool HasParticles() const;
    double EmissionEnd() const;

    bool playing_ = false;
    bool stoppedEarly_ = false;
    double simulationTime_ = 0;
    double stopTime_ = 0;        // when Stop cut the emission short
    double firstEmission_ = -1;  // simulation times of the first and last emitting steps, -1: none
    double lastEmission_ = -1;
};

}  // namespace engine
