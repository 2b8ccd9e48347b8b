#pragma once

#include "engine/Event.h"

namespace Kestrune {

// The social network's photo post of a taken screenshot; it ends either way.
class IScreenshotShare {
public:
    virtual ~IScreenshotShare() = default;
    virtual engine::Sink<>& ScreenshotShareComplete() = 0;
    virtual engine::Sink<>& ScreenshotShareFailed() = 0;
};

}  // namespace Kestrune
