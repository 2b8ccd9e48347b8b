#pragma once

#include "engine/Math.h"

namespace engine {

class Collider;
class GameObject;

// What a ray struck. The pointers are for the moment of the query; keep a Ref to hold on to them.
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 1, 0};
    float distance = 0;
};

}  // namespace engine
