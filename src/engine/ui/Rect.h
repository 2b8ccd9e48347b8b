#pragma once

#include "engine/Math.h"

namespace engine::ui {

// A screen-space rectangle in UI pixels, y up.
struct Rect {
    Vector2 min{0, 0};
    Vector2 max{0, 0};

    static Rect Centered(Vector2 centre, Vector2 size) {
        return {centre - size * 0.5f, centre + size * 0.5f};
    }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Vector2 Centre() const { return (min + max) * 0.5f; }
    Vector2 Size() const { return max - min; }
};

}  // namespace engine::ui
