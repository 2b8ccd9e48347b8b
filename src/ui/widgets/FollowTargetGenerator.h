#pragma once

#include <limits>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class UIFollowTarget;

// Makes a widget that follows a world object: a copy of the template under followTargetParent with a
// UIFollowTarget on it.
class FollowTargetGenerator : public engine::Component {
public:
    static constexpr float DEFAULT_OFFSET = std::numeric_limits<float>::infinity();

    engine::Ref<engine::GameObject> followTargetParent;
    engine::Ref<engine::Component> gameCamera;
    engine::Ref<engine::Component> uiCamera;
    float yOffset = 1;

    // offsetOnY DEFAULT_OFFSET: the generator's own yOffset. None when the template is missing (logged by
    // the prefab registry).
    UIFollowTarget* SpawnUITemplateForTransform(engine::GameObject* target, std::string_view uiTemplate,
                                                float offsetOnY);
};

}  // namespace Kestrune
