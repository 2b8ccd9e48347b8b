#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "world/CollectableType.h"
#include "world/PoolObject.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace Kestrune {

// One treasure of the main view. The player's own wolf finds it by touching it: whoever listens hears
// it once, then it shows its pick-up, plays its sound and pops out with no listener left.
class Collectable : public PoolObject {
public:
    // Raised once per placing, when the player's wolf first touches the treasure.
    engine::Event<Collectable, Collectable&> onCollectableHit;
    CollectableType collectableType = CollectableType::HORSESHOE;
    // The one on the first child, looked up at creation.
    engine::Ref<engine::Animator> anim;
    bool canPopIn = true;
    bool canPopOut = false;
    // Effect template and clip names; empty for none.
    std::string collectParticlePrefab;
    std::string collectSound;
    int spawnPointIndex = -1;

    static constexpr float COLLECT_EFFECT_SECONDS = 1.5f;

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void OnObjectReuse() override;
    void PopIn();
    void PopOut();
    void UpdateAnimator();
    // Moves the treasure `fraction` of the way from where it stands to `target`.
    void DrawToTarget(const engine::Vector3& target, float fraction);
    CollectableType GetCollectableType() const { return collectableType; }
    // Touched by the player's wolf since it was last placed.
    bool Found() const { return found_; }

private:
    void ShowPickUp();

    bool found_ = false;
};

}  // namespace Kestrune
