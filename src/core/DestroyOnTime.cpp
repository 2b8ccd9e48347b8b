/*
 * Destroys its whole owner, not just this component, once `destroyTime` has passed since the begin
 * step.
 */
#include "core/DestroyOnTime.h"

#include "core/ComponentExtensions.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Kestrune {

void DestroyOnTime::OnBegin() {
    ComponentExtensions::PerformActionAfterDelay(
        *this, [this] { engine::Engine::Get().Destroy(&Owner()); }, destroyTime);
}

}  // namespace Kestrune
