/*
 * Looks up the registered hub and withholds it from another engine.
 */
#include "wolves/currencies/IOversightHub.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Service.h"

namespace Kestrune {

IOversightHub* IOversightHub::Find(const engine::Engine& engine) {
    IOversightHub* hub = engine::Service<IOversightHub>::Find();
    // A hub that is no component has no owner to compare and is returned for whichever engine
    // asks.
    if (const auto* component = dynamic_cast<const engine::Component*>(hub))
        if (&component->Owner().OwnerEngine() != &engine) return nullptr;
    return hub;
}

}  // namespace Kestrune
