#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "tutorial/steps/IProcess.h"

namespace engine::ui {
class Label;
}

namespace Kestrune {

// One lesson screen of a tutorial event: builds a script of steps when it starts and runs them one
// at a time, each step starting the next when it finishes. Concrete frames fill `frameProcesses`
// in their own StartFrame and then call this one.
class TutorialEventFrame : public engine::Component {
public:
    engine::Event<TutorialEventFrame, bool> FrameEnded;

    std::vector<std::shared_ptr<IProcess>> frameProcesses;
    bool debugMode = false;
    engine::Ref<engine::ui::Label> stateDisplay;
    engine::Ref<TutorialEventFrame> fallbackFrame;

    virtual void StartFrame();
    virtual void EndFrame(bool fallback);
    virtual void ForceEnd();
    void StartProcess(int processIndex);

    int CurrentProcessIndex() const { return currentProcessIndex; }
    // The step that has been played and not finished, or none.
    IProcess* RunningProcess() const;

protected:
    int currentProcessIndex = 0;
};

}  // namespace Kestrune
