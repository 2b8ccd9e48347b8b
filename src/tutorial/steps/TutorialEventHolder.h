#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Kestrune {

class TutorialEvent;

// The scene's registry of tutorial events by unique name, in hierarchy order; answers the
// start-up queries of the main-scene tutorial gate.
class TutorialEventHolder : public engine::Component {
public:
    std::string dataKeyPrefix;

    void OnCreate() override;
    void InitializeTutorialEvents();

    TutorialEvent* StartEvent(std::string_view eventName);
    bool CheckIfEventIsDirty(std::string_view eventName);
    TutorialEvent* GetTutorialEvent(std::string_view eventName) const;
    bool GetTutorialCompletionStatus() const;
    bool GetEventCompletionStatus(std::string_view eventName) const;
    std::vector<TutorialEvent*> Events() const;
    // The event of the registry that is running now (started and neither complete nor skipped).
    TutorialEvent* RunningEvent() const;

private:
    void SaveEventData(TutorialEvent& sender);

    std::vector<std::pair<std::string, engine::Ref<TutorialEvent>>> tutorialEvents;
    std::vector<std::pair<engine::Ref<TutorialEvent>, engine::Connection>> saveConnections_;
};

}  // namespace Kestrune
