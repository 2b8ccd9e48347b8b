#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class TouchCamera;
}

namespace Kestrune {

// On a draggable widget: the overhead touch camera must not pan while the widget is dragged.
class DisableMTCamera : public engine::Component, public engine::ui::PointerHandler {
public:
    engine::Ref<engine::TouchCamera> mtCamera;

    void OnBegin() override;
    void OnDragStart(const engine::ui::PointerEvent& event) override;
    void OnDragEnd(const engine::ui::PointerEvent& event) override;
};

}  // namespace Kestrune
