#pragma once

#include <functional>

namespace Kestrune {

// What the game asks of the running application: whether it runs on Android (the game's target; the
// terminal front end plays the device) and quitting. The front end installs how to quit.
class Application {
public:
    Application() = delete;

    static bool RunsOnAndroid() { return runsOnAndroid_; }
    static void SetRunsOnAndroid(bool value) { runsOnAndroid_ = value; }

    static void SetQuitHandler(std::function<void()> handler);
    // Without an installed handler the request is only logged.
    static void Quit();

    // Frames a second the game asks for; 0 for the device's own pace. Kept for the device: the terminal
    // front end steps at its own pace.
    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int framesPerSecond) {
        targetFrameRate_ = framesPerSecond < 0 ? 0 : framesPerSecond;
    }

private:
    static inline bool runsOnAndroid_ = true;
    static inline int targetFrameRate_ = 0;
};

}  // namespace Kestrune
