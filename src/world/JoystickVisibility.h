#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// Shows the on-screen joystick while the joystick style is chosen and the world is on screen (the
// main view or the follow view), and hides it otherwise.
class JoystickVisibility : public engine::Component {
public:
    // Editor data.
    engine::Ref<engine::GameObject> joystick;

    bool ShouldShow() const;
    void Refresh();

    void OnBegin() override;
    void OnDestroy() override;

private:
    engine::Connection styleChanged_;
    engine::Connection viewChanged_;
};

}  // namespace Kestrune
