#pragma once

#include "engine/Event.h"

namespace Kestrune {

// The social network's photo post of a taken screenshot; it ends either way.
class IScreenshotShare {
public:
    virtual ~IScreenshotShare() = default;
    virtual engine::Event<>& ScreenshotShareComplete() = 0;
    virtual engine::Event<>& ScreenshotShareFailed() = 0;
};

}  // namespace Kestrune
