#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Kestrune {

// Suspends the listed components while a press that began on a UI widget is held (a drag on the
// joystick must not also turn the camera, say).
class DisableComponentsOnTrigger : public engine::Component {
public:
    std::vector<engine::Ref<engine::Component>> behavioursToDisable;
    bool behavioursDisabled = false;

    void OnFrame() override;

private:
    void SetListed(bool enabled);
};

}  // namespace Kestrune
