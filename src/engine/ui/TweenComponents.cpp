// The four value tween components share the timing of Tweener; only the value they write differs.
#include "engine/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

void TweenAlpha::Apply(float t) {
    // The lookup repeats on each step until a widget is found, then the reference is reused.
    if (!widget_) widget_ = Owner().GetComponent<Widget>();
    if (Widget* widget = widget_.Get()) widget->SetAlpha(from + (to - from) * t);
}

void TweenColor::Apply(float t) {
    if (!widget_) widget_ = Owner().GetComponent<Widget>();
    // Writes the four channels directly, without the clamp that SetAlpha applies to a fade.
    if (Widget* widget = widget_.Get())
        widget->color = {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                         from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

void TweenPosition::Apply(float t) {
    // Relative to the parent. From x 10 to x 30, t = 0.25 gives 15; t is not clamped here.
    OwnerTransform().SetLocalPosition(from + (to - from) * t);
}

void TweenScale::Apply(float t) {
    // Replaces the local scale outright, so earlier scaling is lost.
    OwnerTransform().SetLocalScale(from + (to - from) * t);
}

}  // namespace engine::ui
