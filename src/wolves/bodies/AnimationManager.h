#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
}

namespace Kestrune {

// Holds an animator boolean on for a while, then clears it and calls back (eating in the habitat).
class AnimationManager : public engine::Component {
public:
    static constexpr const char* BaseLayer = "Base Layer";

    void OnCreate() override;

    // With a duration of 0 the boolean stays on. A new call replaces a running one's clear.
    void StartAnimationByBool(const std::string& boolName, float duration,
                              std::function<void()> functionWhenFinish = {});
    // Animation clips call it by name.
    void ReceiveAnimationEvent() { OnAnimationEvent.Raise(); }

    engine::Ref<engine::Animator> anim;
    engine::RoutineHandle delayedBoolCoroutine;
    engine::Event<AnimationManager> OnAnimationEvent;

private:
    engine::Routine ClearAfter(std::string boolName, float duration,
                               std::function<void()> functionWhenFinish);
};

}  // namespace Kestrune
