#pragma once

#include <string>

namespace Kestrune::Dialogue {

struct Character;

// One line of a conversation. `Character` (the cast id) is authored; `Speaker` and `Text` (the
// line's term) are filled in from the cast table before the cutscene plays.
struct DialogueLine {
    const Dialogue::Character* Speaker = nullptr;
    int Character = 0;
    std::string Text;
    float AutoSkipTime = 0;  // authored, not read: the dialogue clip gives the waits
};

}  // namespace Kestrune::Dialogue
