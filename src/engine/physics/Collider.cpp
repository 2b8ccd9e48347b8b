/*
 * Keeps a collider registered with its engine's physics scene for as long as it is enabled.
 */
#include "engine/physics/Collider.h"

#include "engine/GameObject.h"
#include "engine/physics/PhysicsScene.h"

namespace engine {

void Collider::OnEnable() {
    PhysicsScene::Of(Owner().OwnerEngine()).Add(this);
}

void Collider::OnDisable() {
    // Find, unlike Of, does not create a scene just to remove from it.
    if (PhysicsScene* scene = PhysicsScene::Find(Owner().OwnerEngine())) scene->Remove(this);
}

}  // namespace engine
