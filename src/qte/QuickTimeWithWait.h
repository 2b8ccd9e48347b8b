#pragma once

#include <memory>

namespace Kestrune::QTE {

class QuickTimeEventScriptiable;

// One entry of a list: the event setup to play and whether it repeats until the loop is stopped.
struct QuickTimeWithWait {
    std::shared_ptr<const QuickTimeEventScriptiable> QTE;
    float delay = 0.2f;  // authored; the engine does not wait for it
    bool loop = false;
};

}  // namespace Kestrune::QTE
