/*
 * Passes the component's enable and disable callbacks on to the engine's navigation world, and
 * does nothing where there is none.
 */
#include "world/AreaBlockade.h"

#include "engine/GameObject.h"
#include "engine/navigation/NavigationWorld.h"

namespace Kestrune {

void AreaBlockade::OnEnable() {
    SetClosed(true);
}

void AreaBlockade::OnDisable() {
    SetClosed(false);
}

void AreaBlockade::SetClosed(bool closed) {
    if (auto* navigation = engine::NavigationWorld::Of(Owner().OwnerEngine()))
        navigation->SetBlockadeOpen(Owner().Name(), !closed);
}

}  // namespace Kestrune
