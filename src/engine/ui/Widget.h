#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// Anything drawn under a UI root. Its centre is the object's world position (UI pixels), so moving
// the transform moves what the player sees and where it can be tapped. A plain Widget serves as a
// container whose alpha fades everything under it.
class Widget : public Component {
public:
    Color color;  // color.a is the widget's own alpha
    Vector2 size{100, 30};

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = math::Clamp01(alpha); }
    // Own alpha times that of every widget above it.
    float FinalAlpha() const;
    // Shown to the player: active, enabled and not faded out.
    bool IsVisible() const;
    Rect ScreenRect() const;
};

}  // namespace engine::ui
