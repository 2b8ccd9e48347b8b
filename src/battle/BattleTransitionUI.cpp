/*
 * Runs a cover's whole life as one routine started in OnBegin: fade in, announce full cover, fade
 * out, destroy the owner.
 */
#include "battle/BattleTransitionUI.h"

#include <algorithm>

#include "core/util/SceneObjectExtension.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Sprite.h"

namespace Kestrune {

void BattleTransitionUI::OnBegin() {
    if (backgroundSprite) backgroundSprite->Owner().SetActive(showUIBackground);
    // Clear from the start, as the routine first changes the alpha only after a frame has passed.
    SetAlpha(0);
    if (engine::GameObject* effect = particleEffect.Get()) {
        SceneObjectExtension::ChangeRenderQueue(*effect, 10000, true);
        // Under the UI root, so it outlives this cover's own fade.
        effect->transform.SetParent(&OwnerTransform().Root());
    }
    StartRoutine(Fade());
}

void BattleTransitionUI::SetAlpha(float alpha) {
    if (backgroundSprite) backgroundSprite->SetAlpha(alpha);
}

engine::Routine BattleTransitionUI::Fade() {
    for (float t = 0; t < initialTweenTime;) {
        co_await engine::NextFrame();
        t += engine::Time::UnscaledDeltaTime();
        SetAlpha(initialTweenTime > 0 ? std::min(t / initialTweenTime, 1.0f) : 1.0f);
    }
    // Gives full cover even when the fade-in time is 0 and the loop above never ran.
    SetAlpha(1);
    // Set before the event, so a listener that asks FullyVisible already gets true.
    fullyVisible_ = true;
    OnBattleTransitionFullVisible.Raise();
    for (float t = 0; t < finalTweenTime;) {
        co_await engine::NextFrame();
        t += engine::Time::UnscaledDeltaTime();
        SetAlpha(finalTweenTime > 0 ? 1.0f - std::min(t / finalTweenTime, 1.0f) : 0.0f);
    }
    SetAlpha(0);
    // Must come last: the routine belongs to the object being destroyed.
    engine::Destroy(&Owner());
}

}  // namespace Kestrune
