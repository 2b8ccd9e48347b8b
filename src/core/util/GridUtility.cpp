/*
 * Turns an item count into lines, and lines into sizes and a position. The height, width and top
 * position all rest on GetLineCount, so no items means zero size and an unmoved position.
 */
#include "core/util/GridUtility.h"

#include "engine/GameObject.h"
#include "engine/ui/Grid.h"

namespace Kestrune {

int GridUtility::GetLineCount(const engine::ui::Grid& grid, int numItemsInGrid) {
    if (numItemsInGrid <= 0) return 0;
    // Also keeps a zero limit out of the division below.
    if (grid.maxPerLine <= 0) return 1;
    // Rounds up: 10 items at 4 per line give 13 / 4 = 3 lines.
    return (numItemsInGrid + grid.maxPerLine - 1) / grid.maxPerLine;
}

float GridUtility::GetGridHeight(const engine::ui::Grid& grid, int numItemsInGrid) {
    return static_cast<float>(GetLineCount(grid, numItemsInGrid)) * grid.cellHeight;
}

float GridUtility::GetGridWidth(const engine::ui::Grid& grid, int numItemsInGrid) {
    // Lines count as columns here, so those 10 items are 3 cells wide.
    return static_cast<float>(GetLineCount(grid, numItemsInGrid)) * grid.cellWidth;
}

engine::Vector3 GridUtility::GetTopOfGridPos(const engine::ui::Grid& grid, int numItemsInGrid,
                                             bool worldspace) {
    const engine::Transform& transform = grid.OwnerTransform();
    const engine::Vector3 position = worldspace ? transform.Position() : transform.LocalPosition();
    return position + engine::Vector3(0, GetGridHeight(grid, numItemsInGrid), 0);
}

}  // namespace Kestrune
