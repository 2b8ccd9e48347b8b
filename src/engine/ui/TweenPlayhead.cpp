#include "engine/ui/TweenPlayhead.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// Fixed steps add up to a hair below the end (5 x 0.2f); that still counts as arriving.
constexpr float ARRIVAL_SLACK = 1e-5f;
}  // namespace

void TweenPlayhead::Play(bool forward) {
    forward_ = forward;
    running_ = true;
    delayLeft_ = std::max(delay, 0.0f);
}

void TweenPlayhead::Reset() {
    factor_ = forward_ ? 0.0f : 1.0f;
}

void TweenPlayhead::SetFactor(float factor) {
    factor_ = std::clamp(factor, 0.0f, 1.0f);
}

bool TweenPlayhead::Advance(float dt) {
    if (!running_ || dt < 0.0f) return false;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > ARRIVAL_SLACK) return false;
        dt = -delayLeft_;  // the rest of the step already moves
        delayLeft_ = 0.0f;
    }
    const float amount = duration > 0.0f ? dt / duration : 1.0f;
    factor_ += forward_ ? amount : -amount;
    switch (style) {
        case TweenStyle::Once:
            if (forward_ && factor_ >= 1.0f - ARRIVAL_SLACK) {
                factor_ = 1.0f;
                running_ = false;
                return true;
            }
            if (!forward_ && factor_ <= ARRIVAL_SLACK) {
                factor_ = 0.0f;
                running_ = false;
                return true;
            }
            return false;
        case TweenStyle::Loop:
            if (factor_ > 1.0f || factor_ < 0.0f) factor_ -= std::floor(factor_);
            return false;
        case TweenStyle::PingPong:
            // A step longer than the tween bounces as often as it must.
            while (factor_ > 1.0f || factor_ < 0.0f) {
                factor_ = factor_ > 1.0f ? 2.0f - factor_ : -factor_;
                forward_ = !forward_;
            }
            return false;
    }
    return false;
}

}  // namespace engine::ui
