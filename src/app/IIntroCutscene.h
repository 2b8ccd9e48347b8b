#pragma once

#include <string>

#include "engine/Event.h"

namespace Kestrune {

// What the storyboard needs of the cutscene player: start the intro story, skip it, and hear when it
// has ended (played through or skipped). The player registers as engine::Service<IIntroCutscene>.
class IIntroCutscene {
public:
    virtual ~IIntroCutscene() = default;
    virtual void StartStoryboard() = 0;
    virtual void SkipCutscene() = 0;
    virtual engine::Sink<>& CutsceneEnded() = 0;
    // The line playing now ("" between lines and outside the intro), for the front end.
    virtual std::string CurrentSpeaker() const = 0;
    virtual std::string CurrentLine() const = 0;
};

}  // namespace Kestrune
