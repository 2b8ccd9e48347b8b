/*
 * Times an effect and ends its work once: OnFrame adds up the seconds and calls Finish, which
 * raises the event and then winds down an effect that does not loop.
 */
#include "core/effects/StationaryParticle.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/particles/ParticleSystem.h"

namespace Kestrune {

namespace {
constexpr double REMOVAL_DELAY = 1.0;
}  // namespace

void StationaryParticle::SetTarget(engine::GameObject& target, const engine::Vector3&) {
    Target = &target;
}

void StationaryParticle::OnBegin() {
    particleSystem = Owner().GetComponent<engine::ParticleSystem>();
    currentDuration = 0;
}

void StationaryParticle::OnFrame() {
    currentDuration += engine::Time::DeltaTime();
    const engine::ParticleSystem* system = particleSystem.Get();
    // With a duration of 3 s this fires on the first frame past 1 s; isFinished keeps later frames
    // from firing again.
    if (!isFinished && system && currentDuration > system->main.duration / 3) Finish();
}

void StationaryParticle::Finish() {
    // Set ahead of the event, so handlers already see the effect as finished.
    isFinished = true;
    Finished.Raise(*this);
    // Looked up after the event, so a loop flag changed by a handler still counts.
    engine::ParticleSystem* system = particleSystem.Get();
    if (!system || system->main.loop) return;
    // Emission stops, the particles already out live on until the object goes.
    system->Stop(true);
    engine::Destroy(&Owner(), REMOVAL_DELAY);
}

}  // namespace Kestrune
