#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/framework/ViewNames.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

// A button that switches to one screen.
class GoToViewButton : public engine::Component {
public:
    // Editor data.
    ViewNames viewToShow = ViewNames::Main;

    void OnCreate() override;

private:
    engine::Ref<engine::ui::Button> button;
};

}  // namespace Kestrune
