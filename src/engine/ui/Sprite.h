#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// An image from an atlas. Width is size.x; fill shows a share of it (bars, timers).
class Sprite : public Widget {
public:
    std::string spriteName;
    std::string atlas;
    float fillAmount = 1.0f;
    // Drawn with the atlas's gradient over the tint.
    bool gradient = false;
    // The sprite's own material: clipping helpers set their shader values on it.
    Material material;

    float Width() const { return size.x; }
    void SetWidth(float width) { size.x = width; }
    void SetFillAmount(float fill) { fillAmount = math::Clamp01(fill); }
};

}  // namespace engine::ui
