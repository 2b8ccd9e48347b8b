#pragma once

#include <optional>

#include "app/neighbours/ViewNames.h"
#include "engine/Component.h"

namespace Kestrune {

// Stand-in for the main scene's screen switcher: remembers the screen asked for.
class MainSceneUIManager : public engine::Component {
public:
    void ChangeView(ViewNames view, bool force = false) {
        if (!force && currentView == view) return;
        currentView = view;
        ++viewChanges;
    }

    std::optional<ViewNames> currentView;
    int viewChanges = 0;
};

}  // namespace Kestrune
