#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/tween/Ease.h"
#include "engine/ui/TweenPlayhead.h"

namespace engine::ui {

// Base of the tween components: drives one value of its object between `from` (factor 0) and `to`
// (factor 1). Plays forward (to its shown state) or in reverse (to its hidden state), once, looped
// or ping-pong; counts real time unless told to follow game time.
class Tweener : public Component {
public:
    float duration = 1.0f;
    float delay = 0.0f;
    TweenStyle style = TweenStyle::Once;
    tween::Ease ease = tween::Ease::Linear;
    // UI tweens run while the game is paused; a gameplay tween sets this false.
    bool ignoreTimeScale = true;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Back to the start of the current direction, showing it now.
    void ResetToBeginning();
    // Shows the value at a factor without playing.
    void Sample(float factor);

    float Factor() const { return playhead_.Factor(); }
    bool IsPlaying() const { return playhead_.Running(); }
    bool IsForward() const { return playhead_.Forward(); }

    // Raised each time a once-tween arrives at either end.
    Event<Tweener> Finished;
    // Runs at the next arrival only.
    void AddFinishedOnce(std::function<void()> handler);

    void OnFrame() override;

protected:
    virtual void Apply(float easedFactor) = 0;

private:
    TweenPlayhead playhead_;
    std::vector<std::function<void()>> finishedOnce_;
};

}  // namespace engine::ui
