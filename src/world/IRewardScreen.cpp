/*
 * Looks up the registered reward screen and holds it back from callers that belong to another
 * engine.
 */
#include "world/IRewardScreen.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Service.h"

namespace Kestrune {

IRewardScreen* IRewardScreen::Find(engine::Engine& engine) {
    IRewardScreen* screen = engine::Service<IRewardScreen>::Find();
    // The ownership check applies only to screens that are components; a screen of another type is
    // returned for whichever engine asks, and null passes through as null.
    if (const auto* component = dynamic_cast<const engine::Component*>(screen))
        if (&component->Owner().OwnerEngine() != &engine) return nullptr;
    return screen;
}

}  // namespace Kestrune
