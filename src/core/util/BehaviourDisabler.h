#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Kestrune {

// Switches the components of its object (itself included) on and off together, except those it is told
// to leave alone.
class BehaviourDisabler : public engine::Component {
public:
    std::vector<engine::Ref<engine::Component>> behavioursToDisable;
    std::vector<engine::Ref<engine::Component>> behavioursToIgnore;

    void ToggleBehaviours(bool on);
    void OnCreate() override;
};

}  // namespace Kestrune
