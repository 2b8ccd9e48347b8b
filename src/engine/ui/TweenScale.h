#pragma once

#include "engine/Math.h"
#include "engine/ui/Tweener.h"

namespace engine::ui {

// Scales its object's local scale.
class TweenScale : public Tweener {
public:
    Vector3 from{1, 1, 1};
    Vector3 to{1, 1, 1};

protected:
    void Apply(float t) override;
};

}  // namespace engine::ui
