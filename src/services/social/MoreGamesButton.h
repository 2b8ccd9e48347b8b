#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

class MenuUI;
class TabUI;

// A button that opens the menu straight on its promotion tab.
class MoreGamesButton : public engine::Component {
public:
    engine::Ref<TabUI> menuTabs;
    int tabNum = 2;

    void OnBegin() override;
    void OpenMoreGamesTab();

private:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<MenuUI> menuUI;
};

}  // namespace Kestrune
