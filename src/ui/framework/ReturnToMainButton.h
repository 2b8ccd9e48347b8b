#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

// A button that goes back to the world screen.
class ReturnToMainButton : public engine::Component {
public:
    void OnCreate() override;

private:
    engine::Ref<engine::ui::Button> returnToMainButton;
};

}  // namespace Kestrune
