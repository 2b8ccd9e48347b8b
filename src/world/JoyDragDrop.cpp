/*
 * Adds up the drag movement, places the knob from the sum and drops back to the centre when the
 * drag ends. isHeld is true from finger down to finger up, while pressed turns true only once a
 * drag has started.
 */
#include "world/JoyDragDrop.h"

#include "engine/GameObject.h"

namespace Kestrune::CharacterControl {

void JoyDragDrop::OnPress(bool down, const engine::ui::PointerEvent& event) {
    engine::ui::DragDropItem::OnPress(down, event);
    isHeld = down;
    if (down) pressed = false;
}

void JoyDragDrop::OnDragStart(const engine::ui::PointerEvent& event) {
    engine::ui::DragDropItem::OnDragStart(event);
    pressed = true;
}

void JoyDragDrop::OnDrag(const engine::ui::PointerEvent& event) {
    engine::ui::DragDropItem::OnDrag(event);
    // The buffer keeps the unclamped sum, so a finger that went past the edge must come back the
    // same way before the knob leaves the edge.
    dragDropBuffer += engine::Vector3(event.delta.x, event.delta.y, 0);
    // Constraints apply before the length is taken, so a locked axis uses up none of the range.
    if (xConstrained) dragDropBuffer.x = 0;
    if (yConstrained) dragDropBuffer.y = 0;
    dragDropBuffer.z = 0;
    const float length = glm::length(dragDropBuffer);
    // With range 50, a buffer of (60, 80) has length 100 and puts the knob at (30, 40). The test
    // for length 0 prevents a division by zero if range is negative.
    OwnerTransform().SetLocalPosition(length <= range || length <= 0 ? dragDropBuffer
                                                                     : dragDropBuffer / length * range);
}

void JoyDragDrop::OnDragEnd(const engine::ui::PointerEvent& event) {
    engine::ui::DragDropItem::OnDragEnd(event);
    Recentre();
}

void JoyDragDrop::OnDisable() {
    // Hidden under a held finger: the drag's end never reaches it, so it lets go here.
    Recentre();
    isHeld = false;
}

void JoyDragDrop::Recentre() {
    dragDropBuffer = {0, 0, 0};
    OwnerTransform().SetLocalPosition({0, 0, 0});
    pressed = false;
}

}  // namespace Kestrune::CharacterControl
