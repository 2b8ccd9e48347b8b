/*
 * Turns taps into a filling speed and moves the fill by it each frame until the bar is full or the
 * time is up. The fill fraction lives in the bar widget, not in the event, so SetupBar has to
 * clear it before a run.
 */
#include "qte/FillBarQTE.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Time.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Sprite.h"
#include "qte/QTEBarUI.h"

namespace Kestrune::QTE {

std::shared_ptr<QuickTimeEventScriptiable> FillBarQTE::Clone() const {
    return std::make_shared<FillBarQTE>(*this);
}

std::string FillBarQTE::Describe() const {
    char text[160];
    std::snprintf(text, sizeof text, "%s: fill %.2f, %.1f of %.1f s", KindName(), FillCompletion(), time,
                  duration);
    return text;
}

float FillBarQTE::FillCompletion() const {
    const QTEBarUI* bar = barComponents.Get();
    return bar ? bar->fillBar.completion : 0;
}

// For example, 0.337 of a bar 100 wide gives 33.
float FillBarQTE::FillWidth(float completion, float barWidth) {
    return std::trunc(completion * barWidth);
}

void FillBarQTE::SetupBar() {
    ShowSprite(Needle(), false);
    ShowSprite(Target(), false);
    ShowSprite(Fill(), true);
    ResetSlide();
}

void FillBarQTE::ResetSlide() {
    if (BarComponent* fill = Fill()) fill->completion = 0;
    allowEventInteraction = false;
    time = 0;
}

void FillBarQTE::Run() {
    if (engine::ui::PointerInput::WentDown()) currentSpeed = forcePerClick;
    // The reported_ check is needed as well, since the failure effects call AllowEventInteraction
    // after the end.
    if (!allowEventInteraction || reported_) return;
    const float dt = engine::Time::UnscaledDeltaTime();
    BarComponent* fill = Fill();
    const float completion = std::clamp(FillCompletion() + currentSpeed * dt, 0.0f, 1.0f);
    if (fill) fill->completion = completion;
    if (completion >= 1 || time > duration) {
        reported_ = true;
        const bool full = completion >= 1;
        allowEventInteraction = false;
        const auto keep = shared_from_this();
        PerformOnClickEventEffects(full);
        Report(full ? 1.0f : 0.0f, 1, full);
        return;
    }
    // The speed falls below zero without taps, so the bar drains: from 0.5 with decay 1 it stops
    // rising after half a second, about 0.125 up. A press sets the speed again and doesn't add to
    // it.
    currentSpeed -= decay * dt;
    time += dt;
    const QTEBarUI* bar = barComponents.Get();
    if (fill && fill->sprite && bar && bar->widget)
        fill->sprite->SetWidth(FillWidth(completion, bar->widget->size.x));
}

}  // namespace Kestrune::QTE
