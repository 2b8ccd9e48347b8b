/*
 * Tells whether an object is active in the scene, accepting null.
 */
#include "core/util/SceneObjectExtensions.h"

#include "engine/GameObject.h"

namespace Kestrune {

bool SceneObjectExtensions::GetActive(const engine::GameObject* target) {
    return target && target->ActiveInHierarchy();
}

}  // namespace Kestrune
