#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

namespace Kestrune {

class FollowPlayer;

// The end of an escort: a trigger volume that tells who arrived until every wolf is there.
class FollowDestination : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particleEffect;
    bool allHorsesPresent = false;

    engine::Event<FollowDestination, FollowDestination&, FollowPlayer&> DestinationReached;

    void AllHorsesReachedDestination();

    void OnBegin() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Kestrune
