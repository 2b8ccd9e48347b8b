#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/framework/PopupWindow.h"

namespace engine {
class TouchCamera;
}

namespace Kestrune {

class GameInfoTabSwitcher;

// The glossary popup of the main menu. The world behind it does not pan while it shows, and it
// steps aside during an ability demonstration, coming back on the tab it had.
class GameInfoPopup : public PopupWindow {
public:
    // Editor data.
    engine::Ref<GameInfoTabSwitcher> gameInfoTabSwitcher;
    engine::Ref<engine::TouchCamera> mobileTouchCam;

    void OnCreate() override;
    void OnBegin() override;
    void Hide() override;
    void ShowChildren() override;

private:
    void ConnectSwitcher();

    std::vector<engine::Connection> connections_;
};

}  // namespace Kestrune
