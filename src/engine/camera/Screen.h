#pragma once

namespace engine {

// The pixel size of the (headless) screen the cameras draw to; 1280x720 until set.
class Screen {
public:
    static int Width();
    static int Height();
    // Sizes below one pixel are refused and the old size kept.
    static void SetResolution(int width, int height);
};

}  // namespace engine
