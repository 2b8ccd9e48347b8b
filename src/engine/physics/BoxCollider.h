#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An oriented box: the object's rotation, its centre and size scaled by the object's scale.
class BoxCollider : public Collider {
public:
    Vector3 Size() const { return size_; }
    void SetSize(const Vector3& size) { size_ = size; }

    WorldShape Shape() const override;

private:
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
