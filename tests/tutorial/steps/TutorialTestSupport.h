#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "tutorial/steps/IProcess.h"
#include "tutorial/steps/TutorialEvent.h"
#include "tutorial/steps/TutorialEventFrame.h"

namespace test {

// A step the test finishes by hand; counts its plays and forced finishes.
class ManualStep : public Kestrune::IProcess {
public:
    void Play() override { ++plays; }
    void ForceFinish() override { ++forced; }
    void Finish() { RaiseFinished(); }
    int plays = 0;
    int forced = 0;
};

// A frame whose script the test builds: each start calls `script` to fill it.
class ScriptFrame : public Kestrune::TutorialEventFrame {
public:
    std::function<std::vector<std::shared_ptr<Kestrune::IProcess>>()> script;
    int starts = 0;
    void StartFrame() override {
        ++starts;
        if (script) frameProcesses = script();
        TutorialEventFrame::StartFrame();
    }
};

// What an event reported, in order: "frame N" and "completed".
struct EventLog {
    std::vector<std::string> lines;
    engine::Connection frames;
    engine::Connection completed;
    void Watch(Kestrune::TutorialEvent& event) {
        frames = event.FrameStarted.Subscribe(
            [this](const std::string&, int index) { lines.push_back("frame " + std::to_string(index)); });
        completed = event.EventCompleted.Subscribe(
            [this](Kestrune::TutorialEvent&) { lines.push_back("completed"); });
    }
};

}  // namespace test
