#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace Kestrune {

// The boot: stamps the platform, schedules the two reminders, settles the language and the save's version
// stamp, recovers from an interrupted intro story, then sends the player on to the main scene.
class Init : public engine::Component {
public:
    static constexpr int DAYS_UNTIL_REPEATING_NOTIFICATION = 3;
    static constexpr int REPEATING_NOTIFICATION_INTERVAL_SECONDS = 259200;

    void OnCreate() override;
    void OnBegin() override;

    static void SetNextDayNotification();
    static void SetRepeatingNotification();

    engine::Ref<engine::GameObject> scriptsDDOL;

private:
    static engine::GameObject* FindScriptsDDOL();
};

}  // namespace Kestrune
