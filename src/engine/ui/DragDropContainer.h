#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class DragDropItem;

// A place drag-and-drop items can be let go over; they move under reparentTarget (this object
// when unset).
class DragDropContainer : public Component {
public:
    Ref<GameObject> reparentTarget;

    Event<DragDropContainer, DragDropItem&> ItemDropped;

    // An item let go over this container tells it here.
    void Drop(DragDropItem& item) { ItemDropped.Raise(item); }
};

}  // namespace engine::ui
