#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine::ui {

enum class GridArrangement {
    Horizontal = 0,
    Vertical = 1,
};

// Lays its children out in cells, in hierarchy order, from the top left: along a row (Horizontal)
// or down a column (Vertical), starting a new line after maxPerLine items.
class Grid : public Component {
public:
    GridArrangement arrangement = GridArrangement::Horizontal;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    // Items per line; 0 puts all of them on one line.
    int maxPerLine = 0;
    // Inactive children take no cell.
    bool hideInactive = true;
    // Set to lay out at the end of this frame, once every change of the frame is in.
    bool repositionNow = false;

    void Reposition();
    Event<Grid> Repositioned;

    void OnLateFrame() override;
};

}  // namespace engine::ui
