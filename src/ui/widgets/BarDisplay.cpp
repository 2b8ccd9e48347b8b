/*
 * Moves a slider and its label towards a new value. UpdateDisplay only records the target and sets
 * Updating; OnFrame then does the moving, and after a grown maximum it first fills the bar against
 * the old maximum, wraps, and glides on against the new one. UpdateDisplayQuick skips the glide
 * and writes slider and label at once. Both run Initialise first, which does its work a single
 * time.
 */
#include "ui/widgets/BarDisplay.h"

#include <charconv>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Kestrune {

namespace {
// A maximum of 0 (nothing to earn yet) reads as an empty bar rather than a division by zero.
float Fraction(float value, float max) {
    return max > 0.0f ? value / max : 0.0f;
}

// Halves go to the even neighbour.
float RoundHalfEven(float v) {
    // Relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(v);
}

// Gives the shortest digits that read back as the same float: 100.0f becomes "100", where
// std::to_string would give "100.000000".
std::string ShortestText(float v) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(v);
}
}  // namespace

void BarDisplay::Initialise() {
    if (initialised_) return;
    initialised_ = true;
    slider_ = Owner().GetComponent<engine::ui::Slider>();
    if (!slider_) engine::Log::Error("BarDisplay on '" + Owner().Path() + "' has no slider");
    targetFraction_ = 0.0f;
    SetSlider(0.0f);
    Updating = false;
}

float BarDisplay::SliderValue() const {
    return slider_ ? slider_->Value() : 0.0f;
}

void BarDisplay::SetSlider(float value) {
    if (engine::ui::Slider* slider = slider_.Get()) slider->SetValue(value);
}

void BarDisplay::UpdateDisplay(float value, float max) {
    Initialise();
    // Zero means no maximum has been seen yet; adopting the first one keeps it from counting as a
    // gained level.
    if (previousMax_ == 0.0f) previousMax_ = max;
    targetFraction_ = engine::math::Clamp01(Fraction(value, max));
    // With 100 before and 150 now, the bar fills up to 100 before it heads for the new fraction.
    if (max > previousMax_) fullBar_ = true;
    currentValue_ = value;
    currentMax_ = max;
    Updating = true;
}

void BarDisplay::UpdateDisplayQuick(float value, float max) {
    Initialise();
    const float fraction = Fraction(value, max);
    SetSlider(fraction);
    UpdateFractionLabel(value, max);
    if (fraction <= 0.0f) {
        BarDepleted.Raise();
        // Marks the event as already raised, so OnFrame does not repeat it for the same empty bar.
        depleted_ = true;
    }
    BarUpdateComplete.Raise();
}

void BarDisplay::UpdateFractionLabel(float value, float max) {
    engine::ui::Label* label = fractionLabel.Get();
    if (!label) return;
    // The value is rounded up, so 12.3 of 100 reads "13/100".
    label->SetText(std::to_string(static_cast<long long>(std::ceil(value))) + "/" + ShortestText(max));
}

void BarDisplay::OnFrame() {
    if (!Updating || !slider_) return;
    const float t = engine::Engine::Get().Time().deltaTime * LERP_MULTIPLIER;
    if (fullBar_) {
        SetSlider(engine::math::Lerp(SliderValue(), 1.0f, t));
        currentValue_ = RoundHalfEven(SliderValue() * previousMax_);
        UpdateFractionLabel(currentValue_, previousMax_);
        // Each step covers a share of the remaining gap (0.06 of it for a 0.02 s frame), so
        // arrival is judged by a threshold instead of equality.
        if (SliderValue() >= 0.99f) {
            fullBar_ = false;
            SetSlider(0.0f);
            // From here on growth is measured against the new maximum, and the next frame takes
            // the other branch.
            previousMax_ = currentMax_;
            EndOfBarReached.Raise();
        }
    } else {
        SetSlider(engine::math::Lerp(SliderValue(), targetFraction_, t));
        currentValue_ = RoundHalfEven(SliderValue() * currentMax_);
        UpdateFractionLabel(currentValue_, currentMax_);
        if (std::abs(SliderValue() - targetFraction_) < 0.01f) {
            SetSlider(targetFraction_);
            currentValue_ = RoundHalfEven(SliderValue() * currentMax_);
            UpdateFractionLabel(currentValue_, currentMax_);
            Updating = false;
            BarUpdateComplete.Raise();
        }
    }
    // The flag makes this fire on reaching empty, not on each frame spent there; rising above zero
    // arms it again.
    if (SliderValue() <= 0.0f && !depleted_) {
        BarDepleted.Raise();
        depleted_ = true;
    } else if (SliderValue() > 0.0f && depleted_) {
        depleted_ = false;
    }
}

}  // namespace Kestrune
