#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Service.h"
#include "platform/DateTime.h"

namespace Kestrune {

class TimeDelay;

// The main scene's factory of timed actions. Each one is a child of the spawner and dies with the scene.
class TimeDelaySpawner : public engine::Component {
public:
    // The prefab RegisterTemplate adds: an object that carries a TimeDelay.
    static constexpr const char* DEFAULT_TEMPLATE = "TimeDelay";

    static void RegisterTemplate();

    // Prefab name of the template object (editor data).
    std::string timeDelayTemplate = DEFAULT_TEMPLATE;

    // Made and initialised, not started. None (logged) when the template is missing or carries no TimeDelay.
    engine::Ref<TimeDelay> SpawnTimeDelay(std::string descriptionTerm, platform::DateTime timeToReach,
                                          float totalTimerMins);

    void OnCreate() override;

private:
};

}  // namespace Kestrune
