#pragma once

#include "engine/Object.h"
#include "ui/framework/UIParent.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

// The bottom-left panel of the world screen: the way to the habitats and to the shop.
class MainViewBottomLeftParent : public UIParent {
public:
    engine::Ref<engine::ui::Button> habitatButton;
    engine::Ref<engine::ui::Button> shopButton;

    void OnCreate() override;
};

}  // namespace Kestrune
