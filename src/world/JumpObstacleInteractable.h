#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/framework/MainViewInteractable.h"

namespace Kestrune {

class MainViewNavigator;

// An obstacle the player's wolf jumps over when it is tapped: from the jump point (a child) nearest
// the wolf to the other one.
class JumpObstacleInteractable : public engine::Component, public MainViewInteractable {
public:
    engine::Ref<MainViewNavigator> navigator;

    void OnBegin() override;
    void OnInteraction() override;
};

}  // namespace Kestrune
