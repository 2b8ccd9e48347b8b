/*
 * Drives one TweenAlpha, found through Tween(), either for a single forward play or as a loop.
 * Both methods do nothing but log a warning when the tween is missing.
 */
#include "ui/widgets/IndicatorFlasher.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/TweenAlpha.h"

namespace Kestrune {

void IndicatorFlasher::OnCreate() {
    tween_ = Owner().GetComponent<engine::ui::TweenAlpha>();
}

engine::ui::TweenAlpha* IndicatorFlasher::Tween() {
    // Searches again while the reference is empty, so a tween added after OnCreate is still found.
    if (!tween_) tween_ = Owner().GetComponent<engine::ui::TweenAlpha>();
    if (!tween_)
        engine::Log::Warning("IndicatorFlasher on " + Owner().Path() + ": no alpha tween to flash with");
    return tween_.Get();
}

void IndicatorFlasher::FlashIndicatorOnce() {
    engine::ui::TweenAlpha* tween = Tween();
    if (!tween) return;
    // The style is left alone here, so a call during a loop does not end the loop.
    if (tween->style != engine::ui::TweenStyle::Loop && !tween->Enabled()) tween->SetEnabled(true);
    tween->PlayForward();
}

void IndicatorFlasher::ToggleLoopIndicatorFlash(bool on) {
    engine::ui::TweenAlpha* tween = Tween();
    if (!tween) return;
    if (on) {
        tween->style = engine::ui::TweenStyle::Loop;
    } else {
        tween->style = engine::ui::TweenStyle::Once;
        // Rewinds before disabling, so the indicator does not stay at a half-faded alpha.
        tween->ResetToBeginning();
    }
    tween->SetEnabled(on);
}

}  // namespace Kestrune
