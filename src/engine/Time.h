#pragma once

#include <cstdint>

namespace engine {

// Frame timing of the running engine. Game time advances by real delta * time scale; real
// (unscaled) time advances by the real delta. Delta values are per frame.
struct TimeState {
    double gameTime = 0;
    double realTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
};

class Time {
public:
    static double GameTime();
    static double RealTime();
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static std::int64_t FrameCount();
};

}  // namespace engine
