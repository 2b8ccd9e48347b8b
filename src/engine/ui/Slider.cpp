/*
 * Turns a pointer position into a share of the collider's width and passes it to SetValue, which
 * alone changes the value.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

void Slider::SetValue(float value) {
    value = math::Clamp01(value);
    if (numberOfSteps > 1) {
        const float steps = static_cast<float>(numberOfSteps - 1);
        // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
        value = std::round(value * steps) / steps;
    }
    // Filled before the equality test, so an unchanged value still updates the sprite.
    if (Sprite* sprite = foreground.Get()) sprite->SetFillAmount(value);
    if (value == value_) return;
    value_ = value;
    Changed.Raise(value_);
}

void Slider::OnTap(const PointerEvent& event) {
    SetFromPoint(event.point);
}
void Slider::OnDrag(const PointerEvent& event) {
    SetFromPoint(event.point);
}

void Slider::SetFromPoint(Vector2 point) {
    const BoxCollider* collider = Owner().GetComponent<BoxCollider>();
    if (!collider) return;
    const Rect rect = collider->ScreenRect();
    const float width = rect.max.x - rect.min.x;
    if (width <= 0.0f) return;
    // Points beyond either end are clamped by SetValue.
    SetValue((point.x - rect.min.x) / width);
}

}  // namespace engine::ui
