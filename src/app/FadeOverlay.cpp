/*
 * Moves alpha evenly from one value to the other on unscaled time, so slow motion does not stretch
 * a fade.
 */
#include "app/FadeOverlay.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Kestrune {

void FadeOverlay::PlayForward() {
    playing = true;
    finished = false;
    elapsed_ = 0;
    alpha = from;
}

void FadeOverlay::OnFrame() {
    if (!playing) return;
    elapsed_ += engine::Time::UnscaledDeltaTime();
    // A duration of 0 finishes on the first frame; 0.25 of 0.5 seconds gives 0.5.
    const float t = duration <= 0 ? 1.0f : std::min(1.0f, static_cast<float>(elapsed_ / duration));
    alpha = from + (to - from) * t;
    if (t < 1.0f) return;
    playing = false;
    finished = true;
    if (destroyWhenFinished) engine::Engine::Get().Destroy(&Owner());
}

}  // namespace Kestrune
