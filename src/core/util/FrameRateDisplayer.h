#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Kestrune {

// Developer aid: the frames per second of real time, measured every `frequency` seconds of game time.
class FrameRateDisplayer : public engine::Component {
public:
    static constexpr int FONT_SIZE = 24;

    float frequency = 1.0f;
    int height = 0;
    std::string fps;

    void OnBegin() override;

private:
    engine::Routine Measure();
};

}  // namespace Kestrune
