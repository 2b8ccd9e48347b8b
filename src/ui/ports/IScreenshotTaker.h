#pragma once

#include <string>

#include "engine/Event.h"

namespace Kestrune {

// Captures the screen for a share. It raises TakingScreenshot, waits while it is held back, captures
// at the end of the first frame in which it is allowed and raises ScreenshotTaken with the image.
class IScreenshotTaker {
public:
    virtual ~IScreenshotTaker() = default;
    virtual engine::Sink<>& TakingScreenshot() = 0;
    virtual engine::Sink<const std::string&>& ScreenshotTaken() = 0;
    // False holds the capture back, true lets it happen.
    virtual void ToggleHaltScreenshot(bool allowed) = 0;
};

}  // namespace Kestrune
