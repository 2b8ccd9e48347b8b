/*
 * Handlers are told first, while the icon and its value can still be read; then the owner is
 * destroyed.
 */
#include "ui/widgets/DestroyUIObject.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Kestrune {

void DestroyUIObject::Destroy() {
    ObjectDestroyed.Raise(*this);
    engine::Engine::Get().Destroy(&Owner());
}

}  // namespace Kestrune
