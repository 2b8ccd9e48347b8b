/*
 * Plays the drift and the fade when the object begins, then destroys the object once the fade has
 * finished. SetReward fills in what is shown, and GetRewardShowTime tells a caller how long the
 * fade takes.
 */
#include "progression/rewards/FadingReward.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"

namespace Kestrune {

// The return type is qualified because inside the class the bare name means this method.
engine::ui::TweenPosition* FadingReward::TweenPosition() {
    if (!tweenPosition) tweenPosition = Owner().GetComponent<engine::ui::TweenPosition>();
    return tweenPosition.Get();
}

engine::ui::TweenAlpha* FadingReward::TweenAlpha() {
    if (!tweenAlpha) tweenAlpha = Owner().GetComponent<engine::ui::TweenAlpha>();
    return tweenAlpha.Get();
}

void FadingReward::OnBegin() {
    if (engine::ui::TweenPosition* drift = TweenPosition()) drift->PlayForward();
    engine::ui::TweenAlpha* fade = TweenAlpha();
    if (!fade) return;
    fade->PlayForward();
    // The callback holds a Ref and checks it, as the object may already be gone when the fade
    // ends.
    fade->AddFinishedOnce([object = engine::Ref<engine::GameObject>(&Owner())] {
        if (engine::GameObject* gone = object.Get()) gone->OwnerEngine().Destroy(gone);
    });
}

void FadingReward::SetReward(int amount) {
    if (engine::ui::Label* label = rewardAmount.Get()) label->SetText(std::to_string(amount));
}

void FadingReward::SetReward(int amount, const std::string& spriteName) {
    SetReward(amount);
    if (engine::ui::Sprite* sprite = rewardSprite.Get()) sprite->spriteName = spriteName;
}

float FadingReward::GetRewardShowTime() {
    const engine::ui::TweenAlpha* fade = TweenAlpha();
    // A delay of 0.5 and a duration of 1.5 give 2.0; without a fade nothing is timed and the
    // answer is 0.
    return fade ? fade->delay + fade->duration : 0.0f;
}

}  // namespace Kestrune
