/*
 * Instantiates a widget template and wires a UIFollowTarget on the copy to the target, the cameras
 * and a height offset.
 */
#include "ui/widgets/FollowTargetGenerator.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "ui/widgets/UIFollowTarget.h"

namespace Kestrune {

UIFollowTarget* FollowTargetGenerator::SpawnUITemplateForTransform(engine::GameObject* target,
                                                                   std::string_view uiTemplate,
                                                                   float offsetOnY) {
    engine::GameObject* copy = engine::Prefabs::Instantiate(uiTemplate, followTargetParent.Get());
    if (!copy) return nullptr;
    auto* follow = copy->AddComponent<UIFollowTarget>();
    // Must be filled in before the follower's OnBegin, which destroys or disables a widget that
    // has no target.
    follow->target = target;
    follow->gameCamera = gameCamera;
    follow->uiCamera = uiCamera;
    // Only positive infinity selects yOffset: with yOffset 1, DEFAULT_OFFSET gives 1 while 2.5
    // stays 2.5.
    follow->ChangeYOffset(std::isinf(offsetOnY) && offsetOnY > 0 ? yOffset : offsetOnY);
    return follow;
}

}  // namespace Kestrune
