/*
 * Works out a start and an end for the jump from the obstacle's children and the wolf's position,
 * then hands both to the wolf's movement. A tap does nothing without a navigator or a player wolf.
 */
#include "world/JumpObstacleInteractable.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "locomotion/AnimalMovement.h"
#include "world/MainViewNavigator.h"

namespace Kestrune {

void JumpObstacleInteractable::OnBegin() {
    // A navigator that is already set is kept; the scene is searched only when there is none.
    if (!navigator) navigator = Owner().OwnerEngine().FindObjectOfType<MainViewNavigator>();
}

void JumpObstacleInteractable::OnInteraction() {
    const MainViewNavigator* nav = navigator.Get();
    AnimalMovement* wolf = nav ? nav->PlayerHorse() : nullptr;
    if (!wolf) return;
    const engine::Vector3 at = wolf->OwnerTransform().Position();
    engine::Vector3 start = OwnerTransform().Position();
    engine::Vector3 end = start;
    float best = std::numeric_limits<float>::max();
    // One pass finds both points. With A 6 away and B 2 away, A first becomes the start, then B
    // replaces it and A moves to the end. In the other order B stays the start and A becomes the
    // end. With a single child the end remains the obstacle's own position.
    for (const engine::Transform* point : OwnerTransform().Children()) {
        const float distance = engine::math::Distance(point->Position(), at);
        if (distance < best) {
            end = start;
            start = point->Position();
            best = distance;
        } else {
            end = point->Position();
        }
    }
    wolf->JumpOverObstacle(start, end);
}

}  // namespace Kestrune
