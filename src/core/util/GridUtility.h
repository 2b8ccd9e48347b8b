#pragma once

#include "engine/Math.h"

namespace engine::ui {
class Grid;
}

namespace Kestrune {

// Measures of a grid holding a number of items. A grid without a per-line limit keeps every item on
// one line.
class GridUtility {
public:
    GridUtility() = delete;

    static int GetLineCount(const engine::ui::Grid& grid, int numItemsInGrid);
    static float GetGridHeight(const engine::ui::Grid& grid, int numItemsInGrid);
    static float GetGridWidth(const engine::ui::Grid& grid, int numItemsInGrid);
    // The grid's position (world or local) moved up by its height.
    static engine::Vector3 GetTopOfGridPos(const engine::ui::Grid& grid, int numItemsInGrid, bool worldspace);
};

}  // namespace Kestrune
