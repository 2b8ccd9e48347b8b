/*
 * Switches an animator boolean on and, for a nonzero duration, starts a routine that clears it
 * later and calls back. It also passes the clips' "ReceiveAnimationEvent" on as an event.
 */
#include "wolves/bodies/AnimationManager.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

namespace Kestrune {

void AnimationManager::OnCreate() {
    anim = Owner().GetComponent<engine::Animator>();
    if (engine::Animator* animator = anim.Get())
        animator->SetEventHandler(
            "ReceiveAnimationEvent", [this](const engine::AnimationClipEvent&) { ReceiveAnimationEvent(); },
            this);
}

void AnimationManager::StartAnimationByBool(const std::string& boolName, float duration,
                                            std::function<void()> functionWhenFinish) {
    engine::Animator* animator = anim.Get();
    if (!animator) return;
    animator->SetBool(boolName, true);
    if (duration == 0) return;
    // A stopped routine reaches neither its clear nor its callback; only the latest timed call
    // finishes.
    StopRoutine(delayedBoolCoroutine);
    delayedBoolCoroutine = StartRoutine(ClearAfter(boolName, duration, std::move(functionWhenFinish)));
}

// The name and callback are taken by value because the routine outlives the call that started it.
engine::Routine AnimationManager::ClearAfter(std::string boolName, float duration,
                                             std::function<void()> functionWhenFinish) {
    co_await engine::WaitSeconds(duration);
    // The animator is fetched again as it may be gone after the wait; the callback runs either
    // way.
    if (engine::Animator* animator = anim.Get()) animator->SetBool(boolName, false);
    if (functionWhenFinish) functionWhenFinish();
}

}  // namespace Kestrune
