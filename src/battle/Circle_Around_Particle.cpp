/*
 * Turns a node about the centre a little each physics step, then overwrites its height if a
 * horizontal orbit bobs. Without a centre it does nothing.
 */
#include "battle/Circle_Around_Particle.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Kestrune {

void Circle_Around_Particle::OnFixedStep() {
    engine::GameObject* centre = sphereObject.Get();
    if (!centre) return;
    engine::GameObject* node = trans.IsSet() ? trans.Get() : &Owner();
    if (!node) return;
    engine::Random& random = engine::Random::Shared();
    // With `speedMult` 2 a steady part turns 40 degrees a second; a shock with `JITTER` 5 draws
    // from 0.9 to 7, and a draw below 1 truncates to 0, a step without turning.
    const float base = static_cast<float>(speedMult);
    // A shock's speed is the whole part of its draw.
    const float speed = Shock_effect ? std::trunc(random.Range(base - 1.1f, base + JITTER)) : base;
    const engine::Vector3 around = centre->transform.Position();
    const engine::Vector3 axis = vertical_plane ? engine::Vector3(0, 0, 1) : engine::Vector3(0, 1, 0);
    node->transform.RotateAround(around, axis, speed * DEGREES_PER_SPEED * engine::Time::FixedDeltaTime());
    if (!up_down_motion || vertical_plane) return;
    const float rate =
        Shock_effect ? random.Range(up_down_speed - 0.1f, up_down_speed + JITTER / 10) : up_down_speed;
    engine::Vector3 position = node->transform.Position();
    // Set from the centre's height, not added to the node's, so the bob cannot drift.
    position.y = around.y + up_down_multiply * std::cos(rate + static_cast<float>(engine::Time::FixedTime()));
    node->transform.SetPosition(position);
}

}  // namespace Kestrune
