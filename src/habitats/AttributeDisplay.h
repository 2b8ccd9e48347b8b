#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine::ui {
class Label;
class Sprite;
class TweenScale;
}  // namespace engine::ui

namespace Kestrune {

// One attribute number: counts up to its new value after a level-up while its icon pulses. A display
// that is hidden only remembers the target and counts when it shows again.
class AttributeDisplay : public engine::Component {
public:
    static constexpr float MIN_LERP_TIME = 0.3f;
    static constexpr float MAX_LERP_TIME = 1.0f;
    static constexpr float SMALL_STEP_TIME = 0.1f;

    // Editor data; the icon carries the scale tween that pulses.
    engine::Ref<engine::ui::Label> attributeValue;
    engine::Ref<engine::ui::Sprite> attributeSprite;

    void InitialiseValue(int value);
    void LerpToNewValue(int newValue);
    engine::Routine LerpAttribute(int newValue);
    void OnTweenFinished();

    // The length a count from `from` to `to` takes.
    static float CountLength(int from, int to);
    int PreviousValue() const { return previousValue; }
    int NewAttributeValue() const { return newAttributeValue; }
    bool Counting() const { return lerping; }

    void OnBegin() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetShown(int value);
    void StopCount();
    void PulseOnceMore();

    engine::Ref<engine::ui::TweenScale> scaleTween;
    int previousValue = 0;
    int newAttributeValue = 0;
    bool lerping = false;
    engine::RoutineHandle lerpAttributeCoroutine;
};

}  // namespace Kestrune
