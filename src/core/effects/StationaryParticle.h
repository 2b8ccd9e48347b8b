#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace Kestrune {

// An effect that stays on a combatant and says when it has done its work: once a third of its
// particle duration has passed it raises Finished (abilities land their blow then); a one-shot effect
// then stops emitting and goes 1 s later, a looping one stays for its owner to remove.
class StationaryParticle : public engine::Component {
public:
    engine::Event<StationaryParticle, StationaryParticle&> Finished;

    engine::Ref<engine::GameObject> Target;  // the combatant's object
    engine::Ref<engine::ParticleSystem> particleSystem;
    bool isFinished = false;
    float currentDuration = 0;  // seconds since its begin step

    // The offset is not used.
    void SetTarget(engine::GameObject& target, const engine::Vector3& offset);

    void OnBegin() override;
    void OnFrame() override;

protected:
    void Finish();
};

}  // namespace Kestrune
