#pragma once

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace engine::ui {
class Widget;
}

namespace engine::tween {

// Value tweens on transforms and widgets. Each starts at the next frame from the value its target
// has then, counts game time unless SetRealTime, and stops quietly when its target is destroyed.
class Tweens {
public:
    static Tween Move(Transform& target, Vector3 to, float duration);
    static Tween LocalMove(Transform& target, Vector3 to, float duration);
    // Moves to `to` in `count` hops of height `power` above the straight path.
    static Tween Jump(Transform& target, Vector3 to, float power, int count, float duration);
    static Tween Rotate(Transform& target, Vector3 eulerDegrees, float duration);
    static Tween LocalRotate(Transform& target, Vector3 eulerDegrees, float duration);
    // Adds the turn in the target's local axes; whole turns count (-720 about z spins twice).
    static Tween RotateBy(Transform& target, Vector3 eulerDegrees, float duration);
    static Tween Scale(Transform& target, Vector3 to, float duration);
    static Tween Fade(ui::Widget& target, float alpha, float duration);
    static Tween FadeColor(ui::Widget& target, Color to, float duration);
    static Tween Sequence();

    // Every tween on the target; with complete, each jumps to its end first. Returns how many.
    static int Kill(const Transform& target, bool complete = false);
    static int Kill(const Component& target, bool complete = false);
    static int ActiveCount();

private:
    static Tween Start(std::shared_ptr<TweenState> state);
    static int KillTarget(const void* target, bool complete);
};

}  // namespace engine::tween
