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

    Event<DragDropItem&> ItemDropped;
};

}  // namespace engine::ui
