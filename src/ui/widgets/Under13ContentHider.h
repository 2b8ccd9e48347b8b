#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// Hides content meant for older players from players under 13.
class Under13ContentHider : public engine::Component {
public:
    // Editor data.
    std::vector<engine::Ref<engine::GameObject>> objectsToDeactivate;

    void OnBegin() override;
};

}  // namespace Kestrune
