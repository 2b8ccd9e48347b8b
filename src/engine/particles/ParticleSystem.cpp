/*
 * Keeps a particle system's timeline without storing a single particle. Play resets the clock,
 * Simulate advances it and widens the span between the first and last emission times, and the
 * queries work out from that span, the lifetime and the rate what is alive. Stop ends emission,
 * but the clock runs on until the last particles have aged out. OnFrame drives Simulate with the
 * frame's delta.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

namespace {
// Frame deltas are floats; their sums fall a hair short of the true time.
constexpr double kTolerance = 1e-6;
}  // namespace

void ParticleSystem::Play(bool withChildren) {
    if (!playing_) {
        playing_ = true;
        stoppedEarly_ = false;
        simulationTime_ = 0;
        // Emptying the span also drops particles still alive from an earlier run.
        firstEmission_ = lastEmission_ = -1;
    }
    // ChildSystems already reaches every depth, so each child is called without its own children;
    // otherwise deeper systems would be handled repeatedly.
    if (withChildren)
        for (ParticleSystem* child : ChildSystems()) child->Play(false);
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    if (playing_) {
        playing_ = false;
        stoppedEarly_ = true;
        // Recorded only on the call that really stops, so a second Stop leaves the first stop time
        // in place.
        stopTime_ = simulationTime_;
    }
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) Clear(false);
    if (withChildren)
        for (ParticleSystem* child : ChildSystems()) child->Stop(false, behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    firstEmission_ = lastEmission_ = -1;
    if (withChildren)
        for (ParticleSystem* child : ChildSystems()) child->Clear(false);
}

double ParticleSystem::EmissionEnd() const {
    // With a delay of 0.5 and a duration of 2, emission ends at 2.5.
    double end =
        main.loop ? std::numeric_limits<double>::infinity() : double(main.startDelay) + main.duration;
    if (stoppedEarly_) end = std::min(end, stopTime_);
    return end;
}

bool ParticleSystem::IsEmitting() const {
    return playing_ && emission.enabled && simulationTime_ + kTolerance >= main.startDelay &&
           simulationTime_ + kTolerance < EmissionEnd();
}

bool ParticleSystem::HasParticles() const {
    // The youngest particle dies last, so its birth time plus the lifetime decides for all of
    // them.
    return lastEmission_ >= 0 && simulationTime_ + kTolerance < lastEmission_ + main.startLifetime;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (playing_ || HasParticles()) return true;
    if (withChildren)
        for (const ParticleSystem* child : ChildSystems())
            if (child->IsAlive(false)) return true;
    return false;
}

float ParticleSystem::Time() const {
    // At clock 5 with delay 0.5 and duration 2, 4.5 seconds have run: looping gives 0.5,
    // non-looping stays at 2.
    const double running = simulationTime_ - main.startDelay;
    if (running <= 0 || main.duration <= 0) return 0;
    if (main.loop) return static_cast<float>(std::fmod(running, double(main.duration)));
    return static_cast<float>(std::min(running, double(main.duration)));
}

namespace {
int LivingCount(double first, double last, double now, float lifetime, float rate) {
    if (last < 0 || now + kTolerance >= last + lifetime) return 0;
    // Particles born before now minus lifetime are dead. Emission from 0 to 2 at rate 10 with
    // lifetime 1, seen at 2.5, leaves births from 1.5 to 2: 5 particles.
    const double from = std::max(first, now - lifetime);
    return std::max(0, static_cast<int>(std::lround((last - from) * rate)));
}
}  // namespace

int ParticleSystem::ParticleCount() const {
    return LivingCount(firstEmission_, lastEmission_, simulationTime_, main.startLifetime,
                       emission.rateOverTime);
}

std::vector<ParticleSystem*> ParticleSystem::ChildSystems() const {
    std::vector<ParticleSystem*> found;
    for (Transform* child : Owner().transform.Children())
        for (ParticleSystem* system : child->Owner().GetComponentsInChildren<ParticleSystem>(true))
            found.push_back(system);
    return found;
}

bool ParticleSystem::DestroyAfterDuration() {
    if (main.loop) return false;
    // The delay is in game time, so simulationSpeed has no part in it.
    Owner().OwnerEngine().Destroy(&Owner(), double(main.startDelay) + main.duration);
    return true;
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnFrame() {
    Simulate(engine::Time::DeltaTime());
}

void ParticleSystem::Simulate(float deltaTime) {
    // A stopped system keeps advancing while particles remain, otherwise they would never age out.
    if (!playing_ && !HasParticles()) return;
    const double previous = simulationTime_;
    // A negative step counts as zero, so the clock never runs backwards.
    simulationTime_ += std::max(0.0f, deltaTime * main.simulationSpeed);
    // Particles are born over the part of this step that lies inside the emission window.
    if (playing_ && emission.enabled && emission.rateOverTime > 0 && previous + kTolerance < EmissionEnd() &&
        simulationTime_ > main.startDelay + kTolerance) {
        // A step from 0.4 to 0.6 with a delay of 0.5 starts the span at 0.5, not at 0.4.
        if (firstEmission_ < 0) firstEmission_ = std::max(previous, double(main.startDelay));
        // Clipped to the window, so one long step cannot give particles a birth time after
        // emission ended.
        lastEmission_ = std::min(simulationTime_, EmissionEnd());
    }
    // A finished cycle with nothing left on screen ends the system by itself.
    if (playing_ && !main.loop && simulationTime_ + kTolerance >= EmissionEnd() && !HasParticles())
        playing_ = false;
}

}  // namespace engine
