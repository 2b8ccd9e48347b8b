#pragma once

#include "engine/Event.h"

namespace Kestrune {

// A main-scene flow that keeps the player in the online room while it runs although nobody touches
// the game (a feedback prompt, a social share, the buy-gems popup). Implemented by the services that
// run such flows; the connection guard finds them after each load of the main scene.
class IBusyActivity {
public:
    enum class Start { AtOnce = 0, AfterKeepOpenDelay = 1 };
    enum class End { AtOnce = 0, AfterCloseDelay = 1 };

    virtual ~IBusyActivity() = default;
    virtual engine::Sink<>& ActivityStarted() = 0;
    virtual engine::Sink<>& ActivityEnded() = 0;
    virtual Start HowItStarts() const { return Start::AtOnce; }
    virtual End HowItEnds() const { return End::AtOnce; }
};

}  // namespace Kestrune
