#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// Turns a displayed model about the vertical axis while its widget is dragged sideways.
class UIModelRotator : public engine::Component, public engine::ui::PointerHandler {
public:
    // The object whose transform turns.
    engine::Ref<engine::GameObject> target;
    float turnSpeed = 1.5f;
    // 0 turns at once; otherwise the share of the way covered per second.
    float m_TurnSmoothing = 0;
    float targetYRot = 0;
    engine::Quaternion targetTransformRot = engine::math::Identity();

    void RotateTarget(float deltaX, float deltaY);

    void OnCreate() override;
    void OnDrag(const engine::ui::PointerEvent& event) override;
};

}  // namespace Kestrune
