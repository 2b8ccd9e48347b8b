#pragma once

#include <vector>

#include "tutorial/dialogue/DialogueLine.h"

namespace Kestrune::Dialogue {

struct Conversation {
    bool StartOnRightSide = false;  // the first speaker stands in the right box
    std::vector<DialogueLine> Lines;
};

}  // namespace Kestrune::Dialogue
