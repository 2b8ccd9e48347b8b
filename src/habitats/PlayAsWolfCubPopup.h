#pragma once

#include "engine/Object.h"
#include "ui/framework/PopupWindow.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

// Offered when a player without VIP wants to play as a cub: go to the VIP shop, or back to Main.
class PlayAsWolfCubPopup : public PopupWindow {
public:
    static constexpr double DESTROY_DELAY = 2.0;

    engine::Ref<engine::ui::Button> yesButton;
    engine::Ref<engine::ui::Button> noButton;
    engine::Ref<engine::ui::Button> closeButton;

    void Initialise();
    void ShowChildren() override;
    void GoToVIPScreen();
    void CloseDialog(bool goToShop);
};

}  // namespace Kestrune
