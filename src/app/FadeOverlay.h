#pragma once

#include "engine/Component.h"

namespace Kestrune {

// The alpha tween of a fade overlay: from `from` to `to` over `duration` seconds of real time once played
// forward. A stand-in for the UI kit's alpha tween on the overlay's widget.
class FadeOverlay : public engine::Component {
public:
    void PlayForward();
    void OnFrame() override;

    float from = 0;
    float to = 1;
    float duration = 0.5f;
    bool destroyWhenFinished = false;

    float alpha = 0;
    bool playing = false;
    bool finished = false;

private:
    double elapsed_ = 0;
};

}  // namespace Kestrune
