/*
 * Searches the scene only while the cache is empty, then casts the cached component back to the
 * hub interface on each call.
 */
#include "habitats/IHabitatHub.h"

#include "engine/Engine.h"

namespace Kestrune {

IHabitatHub* FindHabitatHub(engine::Ref<engine::Component>& cache, engine::Engine& engine) {
    if (!cache) cache = dynamic_cast<engine::Component*>(engine.FindObjectOfType<IHabitatHub>(true));
    return dynamic_cast<IHabitatHub*>(cache.Get());
}

}  // namespace Kestrune
