#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// The floating orb of the evolution stage: it takes in the parents' spirits, jumps to the middle of
// the stage, bursts and jumps back to where it floats.
class EvolveOrbManager : public engine::Component {
public:
    static constexpr float JUMP_TO_STAGE_SECONDS = 1.0f;
    static constexpr float JUMP_BACK_SECONDS = 2.0f;

    engine::Ref<engine::GameObject> orb;
    engine::Ref<engine::GameObject> orbTrailParticle;

    void TransformAndMoveOrb(const engine::Vector3& finalPosition);
    void ExplodeOrbAndComeBack();
    void SetOrbBackToNormal();
    // The orb is between its jumps' ends.
    bool Busy() const { return busy; }

    void OnBegin() override;

private:
    engine::Vector3 orbOriginalPosition;
    bool busy = false;
};

}  // namespace Kestrune
