#pragma once

namespace engine::tween {

enum class Ease {
    Linear = 0,
    InOutSine = 1,
};

// Eased progress for t in 0..1 (clamped), 0 at the start and 1 at the end.
float Evaluate(Ease ease, float t);

}  // namespace engine::tween
