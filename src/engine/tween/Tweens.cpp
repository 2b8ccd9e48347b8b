/*
 * Builds a TweenState for each kind of motion from three small functions: one reads the target's
 * value, one writes it, one blends from start to end. Start hands the state to the runner and
 * returns a handle to the same state, so settings chained onto the call still reach it before its
 * first step. The functions hold plain pointers to the target, which is why each state also
 * carries a reference that tells when the target is gone.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenState.h"
#include "engine/ui/Widget.h"

namespace engine::tween {

namespace {
// The target pointer serves only as an identity for Kill to compare; liveness is what TargetGone
// checks before a step. A negative duration becomes 0, which finishes on the first step.
std::shared_ptr<TweenState> NewState(const void* target, Object& liveness, float duration) {
    auto state = std::make_shared<TweenState>();
    state->target = target;
    state->targetObject = &liveness;
    state->duration = std::max(duration, 0.0f);
    return state;
}

// The start value is read when the tween starts, not when it is made.
template <class Value, class Get, class Set, class Blend>
std::shared_ptr<TweenState> ValueState(const void* target, Object& liveness, float duration, Get get, Set set,
                                       Blend blend) {
    auto state = NewState(target, liveness, duration);
    // Both functions share this one slot: capture fills it on the first step and apply reads it on
    // each step. It is held by shared pointer because they are separate closures.
    auto start = std::make_shared<Value>();
    state->capture = [start, get] { *start = get(); };
    state->apply = [start, set, blend](float t) { set(blend(*start, t)); };
    return state;
}
}  // namespace

Tween Tweens::Start(std::shared_ptr<TweenState> state) {
    TweenRunner::Current().Add(state);
    return Tween(std::move(state));
}

// Works on the world position. The blend is linear in the eased factor: from 2 to 10, a factor of
// 0.25 gives 4.
Tween Tweens::Move(Transform& target, Vector3 to, float duration) {
    Transform* t = &target;
    return Start(ValueState<Vector3>(
        t, t->Owner(), duration, [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); },
        [to](Vector3 from, float k) { return from + (to - from) * k; }));
}

Tween Tweens::LocalMove(Transform& target, Vector3 to, float duration) {
    Transform* t = &target;
    return Start(ValueState<Vector3>(
        t, t->Owner(), duration, [t] { return t->LocalPosition(); },
        [t](Vector3 v) { t->SetLocalPosition(v); },
        [to](Vector3 from, float k) { return from + (to - from) * k; }));
}

// A count below 1 is treated as a single hop. The height is added to world y on top of the
// straight path.
Tween Tweens::Jump(Transform& target, Vector3 to, float power, int count, float duration) {
    Transform* t = &target;
    const float hops = static_cast<float>(std::max(count, 1));
    return Start(ValueState<Vector3>(
        t, t->Owner(), duration, [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); },
        [to, power, hops](Vector3 from, float k) {
            Vector3 p = from + (to - from) * k;
            // One parabola per hop, touching the straight path between hops.
            const float phase = k >= 1.0f ? 0.0f : k * hops - std::floor(k * hops);
            // The factor 4 makes the parabola peak at exactly power when phase is 0.5. With 2
            // hops, k = 0.25 gives phase 0.5 and full height, and k = 0.5 gives phase 0, back on
            // the path.
            p.y += power * 4.0f * phase * (1.0f - phase);
            return p;
        }));
}

// The angles become one end orientation up front, so the blend runs between two orientations and
// does not count turns; RotateBy does that.
Tween Tweens::Rotate(Transform& target, Vector3 eulerDegrees, float duration) {
    Transform* t = &target;
    const Quaternion to = math::Euler(eulerDegrees);
    return Start(ValueState<Quaternion>(
        t, t->Owner(), duration, [t] { return t->Rotation(); }, [t](Quaternion q) { t->SetRotation(q); },
        [to](Quaternion from, float k) { return math::Slerp(from, to, k); }));
}

Tween Tweens::LocalRotate(Transform& target, Vector3 eulerDegrees, float duration) {
    Transform* t = &target;
    const Quaternion to = math::Euler(eulerDegrees);
    return Start(ValueState<Quaternion>(
        t, t->Owner(), duration, [t] { return t->LocalRotation(); },
        [t](Quaternion q) { t->SetLocalRotation(q); },
        [to](Quaternion from, float k) { return math::Slerp(from, to, k); }));
}

Tween Tweens::RotateBy(Transform& target, Vector3 eulerDegrees, float duration) {
    Transform* t = &target;
    // The angles are scaled before they become a quaternion, which keeps whole turns: -720 about z
    // is -180 at factor 0.25. Multiplying on the right applies the turn in the axes of the start
    // rotation.
    return Start(ValueState<Quaternion>(
        t, t->Owner(), duration, [t] { return t->LocalRotation(); },
        [t](Quaternion q) { t->SetLocalRotation(q); },
        [eulerDegrees](Quaternion from, float k) { return from * math::Euler(eulerDegrees * k); }));
}

Tween Tweens::Scale(Transform& target, Vector3 to, float duration) {
    Transform* t = &target;
    return Start(ValueState<Vector3>(
        t, t->Owner(), duration, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); },
        [to](Vector3 from, float k) { return from + (to - from) * k; }));
}

Tween Tweens::Fade(ui::Widget& target, float alpha, float duration) {
    ui::Widget* w = &target;
    return Start(ValueState<float>(
        static_cast<const Component*>(w), *w, duration, [w] { return w->Alpha(); },
        [w](float a) { w->SetAlpha(a); },
        [alpha](float from, float k) { return from + (alpha - from) * k; }));
}

Tween Tweens::FadeColor(ui::Widget& target, Color to, float duration) {
    ui::Widget* w = &target;
    return Start(ValueState<Color>(
        static_cast<const Component*>(w), *w, duration, [w] { return w->color; },
        [w](Color c) { w->color = c; },
        [to](Color from, float k) {
            // Alpha is blended along with the three colour channels, so the end colour's alpha
            // counts too.
            return Color{from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k,
                         from.b + (to.b - from.b) * k, from.a + (to.a - from.a) * k};
        }));
}

// A sequence has no target of its own, so Kill by target does not match it. It joins the runner at
// once with duration 0; unless it has a delay, it must be filled before the next step, or it
// completes empty.
Tween Tweens::Sequence() {
    auto state = std::make_shared<TweenState>();
    state->isSequence = true;
    return Start(std::move(state));
}

int Tweens::Kill(const Transform& target, bool complete) {
    return KillTarget(&target, complete);
}
int Tweens::Kill(const Component& target, bool complete) {
    return KillTarget(&target, complete);
}

// Tweens inside a sequence are passed over and not counted, as their sequence steps them.
int Tweens::KillTarget(const void* target, bool complete) {
    int killed = 0;
    // Completing a tween runs its handlers, which may start others and grow the runner's list, so
    // the loop walks a copy.
    const auto snapshot = TweenRunner::Current().Active();
    for (const auto& state : snapshot) {
        if (state->nested || !state->Alive() || state->target != target) continue;
        Tween(state).Kill(complete);
        ++killed;
    }
    return killed;
}

// A sequence counts as one, whatever it holds, and tweens still waiting for their delay count too.
int Tweens::ActiveCount() {
    int count = 0;
    for (const auto& state : TweenRunner::Current().Active())
        if (!state->nested && state->Alive()) ++count;
    return count;
}

}  // namespace engine::tween
