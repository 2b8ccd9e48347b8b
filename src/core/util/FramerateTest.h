#pragma once

#include "engine/Component.h"

namespace Kestrune {

// Developer aid: asks for 60 frames a second.
class FramerateTest : public engine::Component {
public:
    static constexpr int TARGET_FRAME_RATE = 60;
    void OnCreate() override;
};

}  // namespace Kestrune
