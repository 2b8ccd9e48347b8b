#pragma once

#include "engine/Event.h"

namespace engine {
class Animator;
}

namespace Kestrune {

// One idle animation a display wolf can play; AnimationPlayed is raised once it counts as played.
class ICharacterAnimation {
public:
    virtual ~ICharacterAnimation() = default;
    virtual void Play(engine::Animator& anim) = 0;
    virtual void Stop(engine::Animator& anim) = 0;

    engine::Event<ICharacterAnimation> AnimationPlayed;

protected:
    void CountAsPlayed() { AnimationPlayed.Raise(); }
};

}  // namespace Kestrune
