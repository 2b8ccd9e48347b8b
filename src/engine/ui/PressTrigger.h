#pragma once

#include "engine/Component.h"
#include "engine/ui/ClickList.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

// Runs its list the moment its object is pressed (the pointer goes down on it), not on release.
// A tap that arrives without a press first (a tap by path or point) counts as a press; the tap
// that ends a press it already ran for does not count again. Needs a BoxCollider to be hit.
class PressTrigger : public Component, public PointerHandler {
public:
    ClickList onPress;

    void OnPress(bool pressed, const PointerEvent& event) override;
    void OnTap(const PointerEvent& event) override;
};

}  // namespace engine::ui
