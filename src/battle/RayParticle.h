#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class ParticleSystem;
}

namespace Kestrune {

class BattleEntityController;

// A ray effect flying to the point where its target stood when it was fired, at `speed` units per
// second of game time; it reports `ReachedTarget` once, on arrival or on touching its target's
// collider, then stops emitting and goes 1 s later.
class RayParticle : public engine::Component {
public:
    static constexpr float REACHED_TARGET_THRESHOLD = 0.1f;
    static constexpr float REMOVE_DELAY = 1;

    float speed = 360;
    engine::Event<RayParticle, RayParticle&> ReachedTarget;

    BattleEntityController* Target() const { return target_.Get(); }
    bool reachedDestination() const { return reachedDestination_; }
    engine::Vector3 destination() const { return destination_; }

    void SetTarget(BattleEntityController& target, const engine::Vector3& offset);
    void SetDestination(const engine::Vector3& point);
    float DistanceToTarget() const;

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void ReachedDestination();

    engine::Ref<BattleEntityController> target_;
    engine::Ref<engine::ParticleSystem> particleSys_;
    engine::Vector3 destination_{0, 0, 0};
    bool reachedDestination_ = false;
};

}  // namespace Kestrune
