#pragma once

#include "engine/Math.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Kestrune {

// Laying effects on the ground below them (the world's move-to markers, ground effects).
class EffectsUtiliity {
public:
    EffectsUtiliity() = delete;

    // The normal of the first surface straight below `position` that rays hit by default, with no
    // length limit; straight up when nothing lies below.
    static engine::Vector3 GetTerrainNormal(const engine::Vector3& position);
    // Turns the effect so that it lies on the ground below it: its forward onto the ground's normal,
    // after the template's quarter turn about x. With a degenerate up or normal the quarter turn alone.
    static void UpdateEffectRotation(engine::Transform& effectTransform);
};

}  // namespace Kestrune
