#pragma once

#include <vector>

#include "engine/timeline/ClipBehaviour.h"

namespace Kestrune {

// A clip of the dialogue track: the n-th clip stands for the cutscene's n-th conversation. Its own
// frames do nothing; the track's mixer reads these values.
struct DialogueBehaviour : engine::ClipBehaviour {
    bool AutoSkipAtEnd = false;        // a conversation still open at the clip's end is cut short
    std::vector<float> AutoSkipTimes;  // seconds per line, for an unskippable conversation
    bool Unskippable = false;
};

}  // namespace Kestrune
