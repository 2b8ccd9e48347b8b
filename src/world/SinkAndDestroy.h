#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace Kestrune {

// Lets a dead body lie for a moment, sinks it into the ground, then removes it.
class SinkAndDestroy : public engine::Component {
public:
    float destroyTime = 5;
    float sinkSpeed = 1;
    float sinkDelay = 2;

    // Raised just before the body goes.
    engine::Event<SinkAndDestroy> Destroyed;

    void SinkAndDestroyObj();

private:
    engine::Routine Sink();

    engine::RoutineHandle sinking_;
};

}  // namespace Kestrune
