#pragma once

#include "engine/Component.h"
#include "ui/ViewNames.h"

namespace Kestrune {

// A world object that switches to a screen when a world tap hits it.
// The world navigator calls OnInteraction (it is the world's interactable operation).
class ViewChangeInteractable : public engine::Component {
public:
    // Editor data.
    ViewNames viewToChangeTo = ViewNames::Main;

    void OnInteraction();
};

}  // namespace Kestrune
