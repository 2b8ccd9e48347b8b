#pragma once

#include <string_view>

#include "engine/Object.h"
#include "ui/framework/PopupWindow.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

class DynamicLocalizedUILabel;

// Tells the player a wolf kind was unlocked. Made from its template under the UI root by the caller,
// shown once (its children come in with the popups' usual quarter-second walk) and destroyed 2 s
// after it closes.
class WolfUnlockedPopup : public PopupWindow {
public:
    static constexpr double DESTROY_DELAY = 2.0;

    engine::Ref<engine::ui::Button> okButton;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<DynamicLocalizedUILabel> descLabel;

    void Initialise();
    // wolfName is the kind's name already translated.
    void SetWolfName(std::string_view wolfName);
    void CloseDialog();
};

}  // namespace Kestrune
