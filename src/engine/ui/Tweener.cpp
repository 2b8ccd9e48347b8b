/*
 * Turns frame time into a playhead factor, eases it and hands it to Apply, where each subclass
 * writes its own value.
 */
#include "engine/ui/Tweener.h"

#include "engine/Engine.h"

namespace engine::ui {

// The delay is copied only here, so changing it during play waits for the next Play. Applying at
// once shows the starting value even while the delay runs.
void Tweener::Play(bool forward) {
    playhead_.duration = duration;
    playhead_.delay = delay;
    playhead_.style = style;
    playhead_.Play(forward);
    Apply(tween::Evaluate(ease, playhead_.Factor()));
}

void Tweener::ResetToBeginning() {
    playhead_.Reset();
    Apply(tween::Evaluate(ease, playhead_.Factor()));
}

void Tweener::Sample(float factor) {
    playhead_.SetFactor(factor);
    Apply(tween::Evaluate(ease, playhead_.Factor()));
}

void Tweener::AddFinishedOnce(std::function<void()> handler) {
    if (handler) finishedOnce_.push_back(std::move(handler));
}

void Tweener::OnFrame() {
    if (!playhead_.Running()) return;
    const auto& time = Engine::Get().Time();
    // Settings changed while playing take effect at once.
    playhead_.duration = duration;
    playhead_.style = style;
    const bool arrived = playhead_.Advance(ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime);
    Apply(tween::Evaluate(ease, playhead_.Factor()));
    if (!arrived) return;
    // Moved out before any handler runs, so a one-shot added by a handler waits for the next
    // arrival.
    auto once = std::move(finishedOnce_);
    finishedOnce_.clear();
    Finished.Raise();
    for (auto& handler : once) handler();
}

}  // namespace engine::ui
