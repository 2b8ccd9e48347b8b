#pragma once

#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "wolves/bodies/ICharacterAnimation.h"

namespace Kestrune {

// Sets a trigger and counts as played at once, so the next wait starts when the trigger is set.
class TriggerCharacterAnimation : public ICharacterAnimation {
public:
    explicit TriggerCharacterAnimation(std::string trigger) : trigger(std::move(trigger)) {}

    void Play(engine::Animator& anim) override {
        anim.SetTrigger(trigger);
        CountAsPlayed();
    }
    void Stop(engine::Animator&) override {}

    std::string trigger;
};

}  // namespace Kestrune
