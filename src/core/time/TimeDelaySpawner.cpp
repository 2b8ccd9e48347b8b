/*
 * Builds timed actions from a prefab looked up by name and returns them with text, end time and
 * skip cost set; the caller still has to start the timer. RegisterTemplate must run before the
 * first spawn that uses the default name. A spawner that finds another one serving as the service
 * destroys its own object.
 */
#include "core/time/TimeDelaySpawner.h"

#include "core/time/TimeDelay.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"

namespace Kestrune {

void TimeDelaySpawner::RegisterTemplate() {
    engine::Prefabs::Register(DEFAULT_TEMPLATE, [](engine::GameObject* parent) {
        engine::GameObject* object = engine::Engine::Get().CreateObject(DEFAULT_TEMPLATE, parent);
        object->AddComponent<TimeDelay>();
        return object;
    });
}

void TimeDelaySpawner::OnCreate() {
    // A spawner of an unloaded scene reads as gone here.
    if (engine::Service<TimeDelaySpawner>::Find() && !engine::Service<TimeDelaySpawner>::Is(this))
        Owner().OwnerEngine().Destroy(&Owner());
}

engine::Ref<TimeDelay> TimeDelaySpawner::SpawnTimeDelay(std::string descriptionTerm,
                                                        platform::DateTime timeToReach,
                                                        float totalTimerMins) {
    engine::GameObject* object = engine::Prefabs::Instantiate(timeDelayTemplate, &Owner());
    if (!object) return nullptr;
    auto* delay = object->GetComponent<TimeDelay>();
    if (!delay) {
        engine::Log::Error("Timed-action template '" + timeDelayTemplate + "' carries no TimeDelay");
        // The object is already a child of the spawner here, so it would stay in the scene if it
        // were merely dropped.
        Owner().OwnerEngine().Destroy(object);
        return nullptr;
    }
    delay->Initialise(std::move(descriptionTerm), timeToReach, totalTimerMins);
    return delay;
}

}  // namespace Kestrune
