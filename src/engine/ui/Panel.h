#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A clipping panel: what lies under it is drawn only inside its rectangle (its widget's size).
class Panel : public Widget {
public:
    // Bottom-left and top-right corners in world (UI pixel) space.
    Rect WorldCorners() const { return ScreenRect(); }
};

}  // namespace engine::ui
