#include "tutorial/frames/ExplodingWaypoint.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace Kestrune {

void ExplodingWaypoint::Initialize(engine::GameObject* newTarget, float reachDisSquare) {
    target = newTarget;
    reachDisSquared = reachDisSquare;
}

void ExplodingWaypoint::OnFrame() {
    engine::GameObject* watched = target.Get();
    if (!watched || reached_) return;
    const engine::Vector3 offset = Owner().transform.Position() - watched->transform.Position();
    if (glm::dot(offset, offset) >= reachDisSquared) return;
    // Removed at the end of the frame: the flag keeps a second frame from reporting again.
    reached_ = true;
    Reached.Raise();
    engine::Destroy(&Owner());
}

}  // namespace Kestrune
