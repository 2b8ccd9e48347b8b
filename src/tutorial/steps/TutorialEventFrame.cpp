#include "tutorial/steps/TutorialEventFrame.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"

namespace Kestrune {

namespace {

// "Kestrune::WaitProcess" for the debug log and the state display.
std::string ClassName(const IProcess& process) {
    const char* raw = typeid(process).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : raw;
    std::free(demangled);
    return name;
}

}  // namespace

void TutorialEventFrame::StartFrame() {
    currentProcessIndex = 0;
    StartProcess(0);
}

IProcess* TutorialEventFrame::RunningProcess() const {
    if (currentProcessIndex < 0 || currentProcessIndex >= static_cast<int>(frameProcesses.size()))
        return nullptr;
    return frameProcesses[currentProcessIndex].get();
}

void TutorialEventFrame::StartProcess(int processIndex) {
    // A late finish of an earlier step.
    if (processIndex < currentProcessIndex) return;
    currentProcessIndex = processIndex;
    const int count = static_cast<int>(frameProcesses.size());
    if (processIndex >= count) {
        EndFrame(false);
        return;
    }
    // Held here: the step may end the frame, which drops the script, while it plays.
    std::shared_ptr<IProcess> process = frameProcesses[processIndex];
    // A step that finishes twice chains once, so the next step is never started (and subscribed)
    // a second time.
    auto chained = std::make_shared<bool>(false);
    process->SetFinished([this, processIndex, chained] {
        if (*chained) return;
        *chained = true;
        StartProcess(processIndex + 1);
    });
    if (debugMode)
        engine::Log::Info("Starting process: " + ClassName(*process) +
                          " of processes: " + std::to_string(processIndex + 1) + "/" + std::to_string(count) +
                          " on frame: " + Owner().Name());
    if (engine::ui::Label* display = stateDisplay.Get()) display->SetText(ClassName(*process));
    process->Play();
}

void TutorialEventFrame::EndFrame(bool fallback) {
    // A frame its own code ends while a step still runs stops that step, so no glide, wait or
    // subscription outlives the frame (a time glide cut short would leave the game half-speed).
    std::vector<std::shared_ptr<IProcess>> script = frameProcesses;
    IProcess* running = RunningProcess();
    currentProcessIndex = 0;
    for (auto& process : script) process->SetFinished(nullptr);
    if (running) running->ForceFinish();
    if (debugMode) engine::Log::Info("frame: " + Owner().Name() + " finished");
    frameProcesses.clear();
    FrameEnded.Raise(fallback);
}

void TutorialEventFrame::ForceEnd() {
    // The base end force-finishes the running step.
    EndFrame(false);
}

}  // namespace Kestrune
