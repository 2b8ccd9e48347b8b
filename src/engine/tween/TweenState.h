#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

// One tween's settings and progress, shared by its handle and the runner.
struct TweenState {
    struct Item {
        float start = 0.0f;
        std::shared_ptr<TweenState> tween;  // or a callback
        std::function<void()> callback;
        bool fired = false;
    };

    const void* target = nullptr;  // what Kill(target) matches
    Ref<Object> targetObject;      // a tween whose object or widget is gone stops
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::Linear;
    bool realTime = false;
    std::function<void()> capture;     // reads the start values when the tween starts
    std::function<void(float)> apply;  // writes the value at an eased factor
    std::vector<std::function<void()>> onComplete;

    bool isSequence = false;
    std::vector<Item> items;
    float lastStart = 0.0f;
    bool nested = false;  // part of a sequence, run by it

    float elapsed = 0.0f;
    float delayLeft = 0.0f;
    bool delayTaken = false;
    bool started = false;
    bool complete = false;
    bool killed = false;

    bool Alive() const { return !complete && !killed; }
    bool TargetGone() const { return targetObject.IsSet() && !targetObject; }
    // Moves to `time` seconds into the tween (delay excluded); true once at its end.
    bool GoTo(float time);
    void Complete();
};

}  // namespace engine::tween
