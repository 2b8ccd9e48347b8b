/*
 * Lays children out in cells, at once or in the late frame after repositionNow is set.
 */
#include "engine/ui/Grid.h"

#include "engine/GameObject.h"

namespace engine::ui {

void Grid::Reposition() {
    // Cleared first, so a Repositioned handler can ask for another pass.
    repositionNow = false;
    int index = 0;
    for (Transform* child : OwnerTransform().Children()) {
        if (hideInactive && !child->Owner().ActiveSelf()) continue;
        const int line = maxPerLine > 0 ? index / maxPerLine : 0;
        const int slot = maxPerLine > 0 ? index % maxPerLine : index;
        const float x = arrangement == GridArrangement::Horizontal ? slot * cellWidth : line * cellWidth;
        const float y = arrangement == GridArrangement::Horizontal ? -line * cellHeight : -slot * cellHeight;
        const Vector3 position = child->LocalPosition();
        child->SetLocalPosition({x, y, position.z});
        ++index;
    }
    Repositioned.Raise();
}

void Grid::OnLateFrame() {
    if (repositionNow) Reposition();
}

}  // namespace engine::ui
