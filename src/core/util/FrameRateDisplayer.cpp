/*
 * In developer mode, starts an endless routine that keeps turning the frames counted over a wait
 * into the rounded text in fps.
 */
#include "core/util/FrameRateDisplayer.h"

#include <cmath>

#include "core/util/DeveloperMode.h"
#include "engine/Time.h"

namespace Kestrune {

void FrameRateDisplayer::OnBegin() {
    if (DeveloperMode::IsOn()) StartRoutine(Measure());
}

engine::Routine FrameRateDisplayer::Measure() {
    for (;;) {
        const std::int64_t frames = engine::Time::FrameCount();
        const double start = engine::Time::RealTime();
        co_await engine::WaitSeconds(frequency);
        const double seconds = engine::Time::RealTime() - start;
        // No real time may have passed; the old text then stays. 90 frames in 1.5 seconds give
        // "FPS: 60".
        if (seconds > 0)
            fps = "FPS: " + std::to_string(std::llround(
                                static_cast<double>(engine::Time::FrameCount() - frames) / seconds));
    }
}

}  // namespace Kestrune
