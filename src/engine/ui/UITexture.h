#pragma once

#include <string>

#include "engine/ui/Rect.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A whole texture drawn over the widget; `uvRect` is the part of the texture shown, in texture
// widths and heights (moving it scrolls the picture).
class UITexture : public Widget {
public:
    std::string textureName;
    Rect uvRect{{0, 0}, {1, 1}};
};

}  // namespace engine::ui
