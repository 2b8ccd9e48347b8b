#pragma once

#include <cmath>
#include <limits>
#include <string_view>

#include "app/neighbours/UIFollowTarget.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Prefabs.h"

namespace Kestrune {

// Stand-in for the world subsystem's overlay factory: a copy of the template under the overlay parent,
// with a UIFollowTarget on the target.
class FollowTargetGenerator : public engine::Component {
public:
    static constexpr float DEFAULT_OFFSET = std::numeric_limits<float>::infinity();

    engine::Ref<engine::GameObject> overlayParent;
    engine::Ref<engine::Component> gameCamera;
    engine::Ref<engine::Component> uiCamera;
    float defaultYOffset = 0;

    // Null when the template is missing (logged by the prefab registry).
    UIFollowTarget* SpawnUITemplateForTransform(engine::GameObject* target, std::string_view uiTemplate,
                                                float offsetOnY) {
        engine::GameObject* copy = engine::Prefabs::Instantiate(uiTemplate, overlayParent.Get());
        if (!copy) return nullptr;
        auto* follow = copy->AddComponent<UIFollowTarget>();
        follow->target = target;
        follow->gameCamera = gameCamera;
        follow->uiCamera = uiCamera;
        follow->ChangeYOffset(std::isinf(offsetOnY) && offsetOnY > 0 ? defaultYOffset : offsetOnY);
        return follow;
    }
};

}  // namespace Kestrune
