/*
 * Shows an integer and counts it towards a new value frame by frame, pulsing the icon during
 * longer counts. LerpToNewValue records the target and starts the LerpAttribute routine if the
 * component is active; otherwise OnEnable starts it later. previousValue is where a count begins
 * and newAttributeValue where it should end, so the two differ while a count is running or owed.
 */
#include "habitats/AttributeDisplay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenScale.h"

namespace Kestrune {

// The length is the relative change, clamped: 10 to 15 gives 0.5 s, 100 to 110 gives 0.1 raised to
// 0.3 s, and 0 to 5 gives infinity cut to 1 s. A step of one or none takes 0.1 s.
float AttributeDisplay::CountLength(int from, int to) {
    const int diff = to - from;
    if (diff >= -1 && diff <= 1) return SMALL_STEP_TIME;
    const float ratio = from == 0 ? std::numeric_limits<float>::infinity()
                                  : std::fabs(static_cast<float>(diff) / static_cast<float>(from));
    return std::clamp(ratio, MIN_LERP_TIME, MAX_LERP_TIME);
}

void AttributeDisplay::OnBegin() {
    if (attributeSprite) scaleTween = attributeSprite->Owner().GetComponent<engine::ui::TweenScale>();
}

void AttributeDisplay::SetShown(int value) {
    if (attributeValue) attributeValue->SetText(std::to_string(value));
}

void AttributeDisplay::PulseOnceMore() {
    engine::ui::TweenScale* tween = scaleTween.Get();
    if (!tween) return;
    tween->style = engine::ui::TweenStyle::Once;
    // The callback holds a Ref rather than a bare this, so it does nothing if the display is gone
    // when the tween finishes.
    tween->AddFinishedOnce([self = engine::Ref<AttributeDisplay>(this)] {
        if (self) self->OnTweenFinished();
    });
}

void AttributeDisplay::OnTweenFinished() {
    engine::ui::TweenScale* tween = scaleTween.Get();
    if (!tween) return;
    tween->SetEnabled(false);
    tween->style = engine::ui::TweenStyle::Loop;
}

void AttributeDisplay::StopCount() {
    if (!lerping) return;
    StopRoutine(lerpAttributeCoroutine);
    lerping = false;
    PulseOnceMore();
}

void AttributeDisplay::InitialiseValue(int value) {
    StopCount();
    SetShown(value);
    previousValue = value;
    newAttributeValue = value;
}

void AttributeDisplay::LerpToNewValue(int newValue) {
    // Stored before the active check, because OnEnable compares it with previousValue to find a
    // count that is still owed.
    newAttributeValue = newValue;
    if (!IsActiveAndEnabled()) return;
    StopCount();
    lerping = true;
    lerpAttributeCoroutine = StartRoutine(LerpAttribute(newValue));
}

engine::Routine AttributeDisplay::LerpAttribute(int newValue) {
    int shown = previousValue;
    const int from = previousValue;
    const float length = CountLength(from, newValue);
    if (length > SMALL_STEP_TIME) {
        if (engine::ui::TweenScale* tween = scaleTween.Get()) {
            tween->SetEnabled(true);
            tween->PlayForward();
        }
    }
    float elapsed = 0;
    while (shown != newValue) {
        elapsed += engine::Time::DeltaTime();
        const float t = std::clamp(elapsed / length, 0.0f, 1.0f);
        // The cast drops the fraction: from 10 to 15 at t = 0.5 gives 12.5, shown as 12.
        shown = static_cast<int>(static_cast<float>(from) + (static_cast<float>(newValue - from)) * t);
        // Sets the exact target, since float rounding could otherwise miss a large value and keep
        // the loop running.
        if (t >= 1.0f) shown = newValue;
        SetShown(shown);
        co_await engine::NextFrame();
    }
    if (length > SMALL_STEP_TIME) PulseOnceMore();
    previousValue = newValue;
    lerping = false;
}

void AttributeDisplay::OnEnable() {
    if (!lerping && previousValue < newAttributeValue) LerpToNewValue(newAttributeValue);
}

void AttributeDisplay::OnDisable() {
    StopCount();
    // Settles an interrupted count on its target, so the next OnEnable does not count the same
    // change again.
    if (previousValue != newAttributeValue) {
        previousValue = newAttributeValue;
        SetShown(newAttributeValue);
    }
}

}  // namespace Kestrune
