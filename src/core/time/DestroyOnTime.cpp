/*
 * Schedules the removal of its own object once, when the component begins, by way of a delayed
 * action.
 */
#include "core/time/DestroyOnTime.h"

#include "core/util/ComponentExtensions.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Kestrune {

void DestroyOnTime::OnBegin() {
    ComponentExtensions::PerformActionAfterDelay(
        *this, [this] { engine::Engine::Get().Destroy(&Owner()); }, destroyTime);
}

}  // namespace Kestrune
