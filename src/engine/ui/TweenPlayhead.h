#pragma once

namespace engine::ui {

enum class TweenStyle {
    Once = 0,
    Loop = 1,
    PingPong = 2,
};

// Where a tween component stands between its from (0) and to (1) values, and how it moves.
class TweenPlayhead {
public:
    float duration = 1.0f;
    float delay = 0.0f;
    TweenStyle style = TweenStyle::Once;

    // Starts moving towards the end (forward) or the start from wherever the playhead is; the
    // delay is waited first on every play.
    void Play(bool forward);
    void Stop() { running_ = false; }
    // Back to the start of the current direction: 0 when playing forward, 1 in reverse.
    void Reset();
    void SetFactor(float factor);

    // Moves by dt seconds. Returns true on the step in which a once-tween arrives.
    bool Advance(float dt);

    float Factor() const { return factor_; }
    bool Running() const { return running_; }
    bool Forward() const { return forward_; }

private:
    float factor_ = 0.0f;
    float delayLeft_ = 0.0f;
    bool forward_ = true;
    bool running_ = false;
};

}  // namespace engine::ui
