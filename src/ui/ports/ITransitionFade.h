#pragma once

#include <functional>

namespace Kestrune {

// A screen that fades in over whatever shows and out again; the cinematics' fading background is
// one. Each step runs its callback once the fade has finished.
class ITransitionFade {
public:
    virtual ~ITransitionFade() = default;
    virtual void StartFadeIn(std::function<void()> function) = 0;
    virtual void StartFadeOut(std::function<void()> function) = 0;
};

}  // namespace Kestrune
