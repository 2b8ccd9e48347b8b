#pragma once

#include "engine/Component.h"

namespace Kestrune {

// Developer aid: each press of F switches the game between five times speed and normal speed.
class TimeSpeedup : public engine::Component {
public:
    static constexpr float FAST_SCALE = 5.0f;

    bool test = false;

    void OnFrame() override;

private:
    bool fast_ = false;
};

}  // namespace Kestrune
