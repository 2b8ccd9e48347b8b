#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A collision volume on a game object: a box or a sphere, solid or a trigger. It takes part in
// raycasts and trigger contacts while it is enabled on an active object.
class Collider : public Component {
public:
    // The volume in world space, for the queries.
    struct WorldShape {
        bool sphere = false;
        Vector3 center{0, 0, 0};
        Quaternion rotation{1, 0, 0, 0};
        Vector3 halfExtents{0, 0, 0};  // box
        float radius = 0;              // sphere
    };

    Vector3 Center() const { return center_; }
    void SetCenter(const Vector3& center) { center_ = center; }
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

    virtual WorldShape Shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 center_{0, 0, 0};
    bool isTrigger_ = false;
};

}  // namespace engine
