/*
 * Forwards a panel's moves to the UI framework, looking the service up at each call, so no
 * framework pointer is kept between calls.
 */
#include "habitats/PanelMoves.h"

#include "engine/GameObject.h"
#include "ui/framework/UIFramework.h"

namespace Kestrune {

void PanelMoves::MoveIn(engine::GameObject* object) {
    if (UIFramework* framework = engine::Service<UIFramework>::Find(); framework && object)
        framework->MoveIn(object);
}

void PanelMoves::MoveOut(engine::GameObject* object) {
    if (UIFramework* framework = engine::Service<UIFramework>::Find(); framework && object)
        framework->MoveOut(object);
}

engine::GameObject* PanelMoves::Container(engine::Component* part) {
    // A null part and a part without a parent both give null, which MoveIn and MoveOut accept.
    if (!part) return nullptr;
    engine::Transform* parent = part->Owner().transform.Parent();
    return parent ? &parent->Owner() : nullptr;
}

}  // namespace Kestrune
