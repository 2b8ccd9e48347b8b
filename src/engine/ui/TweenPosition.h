#pragma once

#include "engine/Math.h"
#include "engine/ui/Tweener.h"

namespace engine::ui {

// Moves its object's local position.
class TweenPosition : public Tweener {
public:
    Vector3 from{0, 0, 0};
    Vector3 to{0, 0, 0};

protected:
    void Apply(float t) override;
};

}  // namespace engine::ui
