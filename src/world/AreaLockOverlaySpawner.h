#pragma once

#include <string>

#include "abilities/EnvironmentArea.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class Area;
class UIOverlayDisplayer;

// Makes the lock overlay that stands over a closed territory.
class AreaLockOverlaySpawner : public engine::Component {
public:
    engine::Ref<UIOverlayDisplayer> uiOverlayDisplayer;
    engine::Ref<Area> areaData;
    std::string areaLockedOverlayTemplate = "AreaLockedOverlay";

    // The overlay's node, or none (logged) when the area has no spawn point or the template is missing.
    engine::GameObject* SpawnAreaLockedOverlay(EnvironmentArea area);
};

}  // namespace Kestrune
