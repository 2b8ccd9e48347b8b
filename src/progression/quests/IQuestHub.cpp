/*
 * Finds the registered quest hub and turns it down when it is a component owned by a different
 * engine.
 */
#include "progression/quests/IQuestHub.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Service.h"

namespace Kestrune {

IQuestHub* IQuestHub::Find(engine::Engine& engine) {
    IQuestHub* hub = engine::Service<IQuestHub>::Find();
    // With no hub registered the cast gives null too, so the function returns that null hub.
    if (const auto* component = dynamic_cast<const engine::Component*>(hub))
        if (&component->Owner().OwnerEngine() != &engine) return nullptr;
    return hub;
}

}  // namespace Kestrune
