/*
 * Edits the TweenState that a handle shares with the runner: setters store settings in it, and the
 * sequence calls lay children, pauses and callbacks along its timeline while duration grows. A
 * handle without state ignores the setters, while the sequence calls log an error.
 */
#include "engine/tween/Tween.h"

#include "engine/Log.h"
#include "engine/tween/TweenState.h"

namespace engine::tween {

namespace {
bool CheckSequence(const std::shared_ptr<TweenState>& state, const char* operation) {
    if (state && state->isSequence) return true;
    Log::Error(std::string("Tween: ") + operation + " needs a sequence");
    return false;
}

// A tween given to a sequence stops running on its own; the sequence drives it.
bool Adopt(const std::shared_ptr<TweenState>& sequence, const Tween& tween) {
    const auto& child = tween.State();
    // A started child has already captured its start value, and a nested one already has a
    // sequence stepping it.
    if (!child || child == sequence || child->nested || child->started) {
        Log::Error("Tween: only a fresh tween can join a sequence");
        return false;
    }
    child->nested = true;
    return true;
}
}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (state_) state_->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    if (state_) state_->realTime = realTime;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> handler) {
    if (state_ && handler) state_->onComplete.push_back(std::move(handler));
    return *this;
}

Tween& Tween::Append(Tween tween) {
    if (!CheckSequence(state_, "Append") || !Adopt(state_, tween)) return *this;
    const auto& child = tween.State();
    // The child's delay is folded into its start here, so changing it later moves nothing. After 2
    // seconds of content, a child with delay 0.5 and duration 1 starts at 2.5 and ends at 3.5.
    const float start = state_->duration + child->delay;
    state_->items.push_back({start, child, nullptr});
    state_->lastStart = start;
    state_->duration = std::max(state_->duration, start + child->duration);
    return *this;
}

Tween& Tween::Join(Tween tween) {
    if (!CheckSequence(state_, "Join") || !Adopt(state_, tween)) return *this;
    const auto& child = tween.State();
    // Joining leaves lastStart alone, so several joins line up with the same appended tween, even
    // after an interval.
    const float start = state_->lastStart + child->delay;
    state_->items.push_back({start, child, nullptr});
    state_->duration = std::max(state_->duration, start + child->duration);
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    if (CheckSequence(state_, "AppendInterval")) state_->duration += std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    if (CheckSequence(state_, "AppendCallback") && callback)
        state_->items.push_back({state_->duration, nullptr, std::move(callback)});
    return *this;
}

void Tween::Kill(bool complete) {
    if (!state_ || !state_->Alive()) return;
    // GoTo skips any remaining delay and captures the start value first if the tween never
    // started. With the target gone only the flag is set, since apply would write to it.
    if (complete && !state_->TargetGone()) {
        state_->GoTo(state_->duration);
        state_->Complete();
        return;
    }
    state_->killed = true;
}

bool Tween::IsActive() const {
    return state_ && state_->Alive();
}
bool Tween::IsComplete() const {
    return state_ && state_->complete;
}
float Tween::Duration() const {
    return state_ ? state_->duration : 0.0f;
}

}  // namespace engine::tween
