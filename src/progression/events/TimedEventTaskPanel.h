#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "progression/events/TimedEventTask.h"

namespace Kestrune {

class DynamicLocalizedUILabel;

// One task of the event screen: what to do and the points it earns.
class TimedEventTaskPanel : public engine::Component {
public:
    static constexpr std::string_view BATTLE_TASK_TERM = "EventTask_Battle";
    static constexpr std::string_view HUNT_TASK_TERM = "EventTask_Hunt";
    static constexpr std::string_view BREED_TASK_TERM = "EventTask_Breed";
    static constexpr std::string_view EVOLVE_TASK_TERM = "EventTask_Evolve";

    TimedEventTask task;
    engine::Ref<DynamicLocalizedUILabel> Desc;

    // A task of no kind keeps the template's text.
    void SetTask(const TimedEventTask& task);
};

}  // namespace Kestrune
