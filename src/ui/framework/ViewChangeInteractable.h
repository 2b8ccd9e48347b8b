#pragma once

#include "engine/Component.h"
#include "ui/framework/MainViewInteractable.h"
#include "ui/framework/ViewNames.h"

namespace Kestrune {

// A world object that switches to a screen when a world tap hits it.
class ViewChangeInteractable : public engine::Component, public MainViewInteractable {
public:
    // Editor data.
    ViewNames viewToChangeTo = ViewNames::Main;

    void OnInteraction() override;
};

}  // namespace Kestrune
