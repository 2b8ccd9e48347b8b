/*
 * Gives the tap area: the widget's rectangle, or a box centred on the object.
 */
#include "engine/ui/BoxCollider.h"

#include "engine/GameObject.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

Rect BoxCollider::ScreenRect() const {
    const Widget* widget = Owner().GetComponent<Widget>();
    if (!size && widget) return widget->ScreenRect();
    const Vector3 position = OwnerTransform().Position();
    const Vector3 scale = OwnerTransform().LossyScale();
    const Vector2 s = size.value_or(Vector2(0, 0));
    // The absolute value keeps mirrored objects tappable: width 100 at scale -2 gives 200.
    return Rect::Centered({position.x, position.y}, {s.x * std::abs(scale.x), s.y * std::abs(scale.y)});
}

}  // namespace engine::ui
