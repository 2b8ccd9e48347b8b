#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

class Sprite;

// A bar with a value from 0 to 1; its foreground sprite fills to the value. A tap or drag on it
// sets the value from where along it the pointer is, when it has a collider.
class Slider : public Component, public PointerHandler {
public:
    Ref<Sprite> foreground;
    // More than 1 snaps the value to that many evenly spaced steps.
    int numberOfSteps = 0;

    float Value() const { return value_; }
    void SetValue(float value);

    Event<Slider, float> Changed;

    void OnTap(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void SetFromPoint(Vector2 point);

    float value_ = 0.0f;
};

}  // namespace engine::ui
