#pragma once

#include <string_view>
#include <vector>

#include "engine/i18n/NamedParameter.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// What the banks' popups and the player-model hub use of the main-scene UI: the info toast, the UI
// root popups are made under, and putting a popup on and off the popup stack with the panel groups
// shown beside it. The UI framework implements it and installs itself; until then the defaults stand
// in: the toast is a log line, showing switches the popup and the groups beside it on, and the root is
// the object named "UI Root".
class MainUIStandIns {
public:
    virtual ~MainUIStandIns() = default;

    virtual void ShowInfo(std::string_view term, const engine::i18n::NamedParameters& parameters);
    // None when the scene has no UI root.
    virtual engine::GameObject* UIRoot();
    // The popup's children appear and disappear through the popup itself.
    virtual void ShowPopup(engine::GameObject& popup, const std::vector<engine::GameObject*>& shownWith);
    virtual void HidePopup(engine::GameObject& popup);

    static MainUIStandIns& Instance();
    // Not owned; nullptr goes back to the defaults.
    static void Install(MainUIStandIns* ui);
};

}  // namespace Kestrune
