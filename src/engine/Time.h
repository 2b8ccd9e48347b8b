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
    double fixedTime = 0;                       // game time of the last physics step
    static constexpr double kFixedStep = 0.02;  // seconds of game time
};

// The current engine's times. Read inline: components ask for them every frame.
class Time {
public:
    static double GameTime() { return current_->gameTime; }
    static double RealTime() { return current_->realTime; }
    static float DeltaTime() { return current_->deltaTime; }
    static float UnscaledDeltaTime() { return current_->unscaledDeltaTime; }
    static float TimeScale() { return current_->timeScale; }
    static void SetTimeScale(float scale);
    static std::int64_t FrameCount() { return current_->frameCount; }
    // The physics step: its fixed length of game time and the clock it advances.
    static float FixedDeltaTime() { return static_cast<float>(TimeState::kFixedStep); }
    static double FixedTime() { return current_->fixedTime; }

private:
    friend class Engine;
    static inline const TimeState* current_ = nullptr;  // the current engine's, set with it
};

}  // namespace engine
