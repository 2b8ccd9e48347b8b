/*
 * Plays a set of tweens on one object forward or back together. The set is settled once, by Init
 * on the first Play: either the tweens found on the object or ones built from the editor data.
 * Every play then records the direction, which Toggle reverses, and overwrites the duration of
 * each tween.
 */
#include "ui/framework/UITween.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"

namespace Kestrune {

void UITween::TweenForward(float duration) {
    Play(true, duration);
}

void UITween::TweenBack(float duration) {
    Play(false, duration);
}

// Reverses the last direction played. As isForward starts out true, a Toggle before any other play
// goes back, over 0.25 seconds.
void UITween::Toggle() {
    if (isForward)
        TweenBack(TOGGLE_SECONDS);
    else
        TweenForward(TOGGLE_SECONDS);
}

void UITween::Play(bool forward, float duration) {
    if (!init) Init();
    isForward = forward;
    for (auto& ref : tweeners) {
        engine::ui::Tweener* tween = ref.Get();
        // A tween may have been destroyed since the set was collected.
        if (!tween) continue;
        tween->duration = duration;
        // Tweens made by Init start disabled, so they have to be enabled here to run.
        tween->SetEnabled(true);
        tween->Play(forward);
    }
}

void UITween::Init() {
    tweeners.clear();
    init = true;
    engine::GameObject& object = Owner();
    // Colour tweens are left out, so an object that carries nothing else still gets a move and a
    // fade built below.
    for (auto* tween : object.GetComponents<engine::ui::Tweener>())
        if (!dynamic_cast<engine::ui::TweenColor*>(tween)) tweeners.emplace_back(tween);
    // Existing tweens win: moveToDirection, moveAmount and changeAlpha then have no effect.
    if (!tweeners.empty()) return;

    engine::Transform& transform = OwnerTransform();
    // The position at first use becomes the end of the move, so the object should be in its
    // resting place by then.
    const engine::Vector3 present = transform.LocalPosition();
    const auto addMove = [&](const engine::Vector3& from) {
        auto* move = object.AddComponent<engine::ui::TweenPosition>();
        move->from = from;
        move->to = present;
        move->SetEnabled(false);
        tweeners.emplace_back(move);
    };
    // The direction names the way the object travels, so the start lies on the opposite side. With
    // Up, a moveAmount of 100 and a resting y of 50, it moves from y -50 to y 50.
    switch (moveToDirection) {
        case Direction::Up:
            addMove(present + engine::Vector3{0, -moveAmount, 0});
            break;
        case Direction::Down:
            addMove(present + engine::Vector3{0, moveAmount, 0});
            break;
        case Direction::Left:
            addMove(present + engine::Vector3{moveAmount, 0, 0});
            break;
        case Direction::Right:
            addMove(present + engine::Vector3{-moveAmount, 0, 0});
            break;
        case Direction::Transform:
            if (auto* reference = transformReference.Get())
                addMove(reference->transform.LocalPosition());
            else
                engine::Log::Warning("UITween on " + object.Path() +
                                     ": no reference transform to move in from");
            break;
        case Direction::TopLeft:
            // Starts from the parent's local origin, whatever moveAmount says.
            addMove(engine::Vector3{0, 0, 0});
            break;
        case Direction::Center: {
            auto* grow = object.AddComponent<engine::ui::TweenScale>();
            grow->from = engine::Vector3{0, 0, 0};
            // The scale has to be read before it is zeroed below; in the other order the tween
            // would grow from zero to zero.
            grow->to = transform.LocalScale();
            grow->SetEnabled(false);
            transform.SetLocalScale(engine::Vector3{0, 0, 0});
            tweeners.emplace_back(grow);
            break;
        }
        // Adds no move; if changeAlpha is off too, the set stays empty and playing it does
        // nothing.
        case Direction::OnlyAlpha:
            break;
    }
    if (changeAlpha) {
        const auto* widget = object.GetComponent<engine::ui::Widget>();
        auto* fade = object.AddComponent<engine::ui::TweenAlpha>();
        fade->from = 0;
        // Fades to the widget's alpha at first use, so a half-transparent widget returns to 0.5
        // and not to 1; without a widget the target is 1.
        fade->to = widget ? widget->Alpha() : 1.0f;
        fade->SetEnabled(false);
        tweeners.emplace_back(fade);
    }
}

}  // namespace Kestrune
