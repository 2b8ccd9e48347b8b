#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// Makes its object a tap target. Switching it off (SetEnabled(false)) lets taps pass through to
// whatever lies below, which is how buttons are locked while panels move.
class BoxCollider : public Component {
public:
    // Size in UI pixels; none takes the size of the widget on the same object.
    std::optional<Vector2> size;

    Rect ScreenRect() const;
};

}  // namespace engine::ui
