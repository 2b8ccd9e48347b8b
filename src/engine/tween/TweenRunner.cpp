/*
 * Steps tweens by absolute time: the runner picks game or real time, spends the delay, then calls
 * GoTo, and Complete once GoTo reports the end. A sequence passes its time on to its children
 * through the same two methods, so the runner drops nested tweens from its own list.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/tween/TweenState.h"

namespace engine::tween {

namespace {
// Fixed steps sum to a hair off the exact end; that still counts as there.
constexpr float TIME_SLACK = 1e-5f;
}  // namespace

TweenRunner& TweenRunner::Current() {
    static Ref<TweenRunner> runner;
    Engine& engine = Engine::Get();
    // The static reference can outlast an engine, so a runner that belongs to another engine is
    // replaced.
    if (!runner || &runner->Owner().OwnerEngine() != &engine) {
        GameObject* object = engine.CreateObject("Tweens");
        engine.DontDestroyOnLoad(object);
        runner = object->AddComponent<TweenRunner>();
    }
    return *runner;
}

void TweenRunner::OnFrame() {
    const auto& time = Engine::Get().Time();
    Advance(time.deltaTime, time.unscaledDeltaTime);
}

void TweenRunner::Advance(float gameDelta, float realDelta) {
    const auto snapshot = tweens_;  // callbacks may start or kill tweens
    for (const auto& state : snapshot) {
        if (state->nested || !state->Alive()) continue;
        if (state->TargetGone()) {
            state->killed = true;
            continue;
        }
        float dt = state->realTime ? realDelta : gameDelta;
        if (!state->delayTaken) {
            // The delay is read once, on the first step; changing it afterwards has no effect.
            state->delayTaken = true;
            state->delayLeft = state->delay;
        }
        if (state->delayLeft > 0.0f) {
            state->delayLeft -= dt;
            if (state->delayLeft > TIME_SLACK) continue;
            // Time beyond the delay goes into the tween: with 0.05 left, a step of 0.08 moves it
            // by 0.03.
            dt = std::max(-state->delayLeft, 0.0f);
            state->delayLeft = 0.0f;
        }
        if (state->GoTo(state->elapsed + dt) && state->Alive()) state->Complete();
    }
    std::erase_if(tweens_, [](const auto& state) { return state->nested || !state->Alive(); });
}

bool TweenState::GoTo(float time) {
    if (!started) {
        started = true;
        if (capture) capture();
    }
    elapsed = time;
    if (!isSequence) {
        const float t = duration > 0.0f ? std::clamp(time / duration, 0.0f, 1.0f) : 1.0f;
        // Close to the end the factor snaps to 1, so the exact end value is written.
        const bool atEnd = t >= 1.0f - TIME_SLACK;
        if (apply) apply(Evaluate(ease, atEnd ? 1.0f : t));
        return atEnd;
    }
    for (std::size_t i = 0; i < items.size() && !killed; ++i) {
        Item& item = items[i];
        if (item.callback) {
            if (!item.fired && time >= item.start - TIME_SLACK) {
                // Marked before the call, so a callback that completes its own sequence is not run
                // a second time.
                item.fired = true;
                auto callback = item.callback;
                callback();
            }
            continue;
        }
        TweenState& child = *item.tween;
        if (!child.Alive()) continue;
        if (child.TargetGone()) {
            child.killed = true;
            continue;
        }
        const float local = time - item.start;
        if (local < -TIME_SLACK) continue;
        // The clamp lands a child on its end when a step overshoots; once complete, it is skipped
        // and writes nothing more.
        if (child.GoTo(std::clamp(local, 0.0f, child.duration))) child.Complete();
    }
    return time >= duration - TIME_SLACK;
}

void TweenState::Complete() {
    if (complete) return;
    // Set before the handlers run, so a handler that kills this tween finds it no longer alive.
    complete = true;
    auto handlers = std::move(onComplete);
    onComplete.clear();
    for (auto& handler : handlers) handler();
}

}  // namespace engine::tween
