#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

namespace Kestrune {

// A progress bar that glides to a new value and shows "value/max" beside it. When the maximum has
// grown (a level was gained) it first fills up, wraps to empty and then glides to the new value.
class BarDisplay : public engine::Component {
public:
    static constexpr float LERP_MULTIPLIER = 3.0f;

    engine::Ref<engine::ui::Label> fractionLabel;
    bool Updating = false;

    engine::Event<BarDisplay> EndOfBarReached;
    engine::Event<BarDisplay> BarUpdateComplete;
    engine::Event<BarDisplay> BarDepleted;

    void Initialise();
    void UpdateDisplay(float value, float max);
    void UpdateDisplayQuick(float value, float max);
    void UpdatePreviousMax(float newMax) { previousMax_ = newMax; }
    void UpdateFractionLabel(float value, float max);

    float SliderValue() const;
    float TargetFraction() const { return targetFraction_; }

    void OnCreate() override { Initialise(); }
    void OnFrame() override;

private:
    void SetSlider(float value);

    bool initialised_ = false;
    engine::Ref<engine::ui::Slider> slider_;
    float targetFraction_ = 0.0f;
    bool fullBar_ = false;
    float previousMax_ = 0.0f;
    float currentValue_ = 0.0f;
    float currentMax_ = 0.0f;
    bool depleted_ = false;
};

}  // namespace Kestrune
