/*
 * Works out what the player sees of a widget from its own fields and its chain of parents.
 */
#include "engine/ui/Widget.h"

#include "engine/GameObject.h"

namespace engine::ui {

namespace {
// Below this a widget counts as faded out.
constexpr float VISIBLE_ALPHA = 0.01f;
}  // namespace

float Widget::FinalAlpha() const {
    float alpha = color.a;
    // Disabled widgets above do not fade this one. Own alpha 0.8 under an enabled 0.5 gives 0.4.
    for (const Transform* t = OwnerTransform().Parent(); t; t = t->Parent())
        for (Widget* widget : t->Owner().GetComponents<Widget>())
            if (widget->Enabled()) alpha *= widget->color.a;
    return alpha;
}

bool Widget::IsVisible() const {
    return IsActiveAndEnabled() && FinalAlpha() > VISIBLE_ALPHA;
}

Rect Widget::ScreenRect() const {
    const Vector3 position = OwnerTransform().Position();
    const Vector3 scale = OwnerTransform().LossyScale();
    // A negative scale mirrors without a negative size: 100 x 30 at scale (-2, 1) covers 200 x 30.
    return Rect::Centered({position.x, position.y}, {size.x * std::abs(scale.x), size.y * std::abs(scale.y)});
}

}  // namespace engine::ui
