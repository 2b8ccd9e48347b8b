#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine::tween {

struct TweenState;

// Handle of a running value tween or sequence (made by Tweens). Setters chain and apply before the
// tween's first step; a handle outlives its tween harmlessly.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // Counts real time, so it runs while the game's time scale is 0.
    Tween& SetRealTime(bool realTime = true);
    Tween& OnComplete(std::function<void()> handler);

    // Sequences only: the tween runs after everything appended so far, or with the last one.
    Tween& Append(Tween tween);
    Tween& Join(Tween tween);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);

    // Stops it; with complete, it jumps to its end and its completion callbacks run.
    void Kill(bool complete = false);
    // Running or waiting for its delay.
    bool IsActive() const;
    bool IsComplete() const;
    float Duration() const;
    bool IsSet() const { return state_ != nullptr; }

    const std::shared_ptr<TweenState>& State() const { return state_; }

private:
    std::shared_ptr<TweenState> state_;
};

}  // namespace engine::tween
