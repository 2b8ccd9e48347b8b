/*
 * Shows the remaining time of a TimeDelay and handles paying gems to skip it. SetTimeDelay fills
 * in the fixed labels, and Refresh then updates countdown and slider each frame. Expiry and
 * skipping both end in RaiseFinishedOnce, whose flag is cleared only by SetTimeDelay.
 */
#include "ui/widgets/TimeDelayUI.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "core/time/CountdownText.h"
#include "core/time/GemPayment.h"
#include "core/time/GemSpendEventArgs.h"
#include "core/time/TimeDelay.h"
#include "core/time/TimeProvider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

void TimeDelayUI::SetTimeDelay(TimeDelay* timeDelay) {
    timeDelayRef = timeDelay;
    finishedRaised_ = false;
    if (!timeDelay) return;
    if (descriptionLabel) {
        if (timeDelay->DescriptionTerm().empty())
            descriptionLabel->SetText("");
        else
            descriptionLabel->SetTextFromTerm(timeDelay->DescriptionTerm());
    }
    if (skipCostLabel) skipCostLabel->SetText(std::to_string(timeDelay->SkipCost()));
    // A delay that is already over raises TimeDelayFinished from inside this call.
    Refresh();
}

void TimeDelayUI::SetDescriptionTerm(std::string_view descriptionTerm) {
    if (descriptionLabel) descriptionLabel->SetTextFromTerm(descriptionTerm);
}

void TimeDelayUI::OnFrame() {
    if (timeDelayRef) Refresh();
}

void TimeDelayUI::Refresh() {
    TimeDelay* delay = timeDelayRef.Get();
    if (!delay) return;
    const auto span = delay->CompletionTime() - TimeProvider::Now();
    std::string text = CountdownText::Bar(span);
    const float total = delay->TotalTimeToWait();
    // A wait of no length has nothing to measure against: its bar is full.
    float fraction =
        total > 0 ? static_cast<float>((total - CountdownText::TotalMinutes(span)) / total) : 1.0f;
    // Past the end the span is negative and the fraction would go above 1, so both are pinned.
    if (span.count() <= 0) {
        text = "0m 0s";
        fraction = 1;
    }
    if (countdownLabel) countdownLabel->SetText(std::move(text));
    if (timerSlider) timerSlider->SetValue(fraction);
    if (span.count() <= 0) RaiseFinishedOnce();
}

void TimeDelayUI::RaiseFinishedOnce() {
    if (finishedRaised_) return;
    // Set before raising, so a handler that shows the next delay gets a cleared flag that stays
    // cleared.
    finishedRaised_ = true;
    TimeDelayFinished.Raise();
}

void TimeDelayUI::SkipTimeDelayPressed() {
    TimeDelay* delay = timeDelayRef.Get();
    // Also nothing for one that fired or is already skipped: a second press charges nothing.
    if (!delay || !delay->CanBeSkipped()) return;
    // A refused skip leads to the gem offer and leaves the bar running.
    if (!delay->SkipTimeDelay()) {
        GemPayment::ShowGemOffer(delay->SkipCost());
        return;
    }
    const int cost = delay->SkipCost();
    TimeDelaySkipped.Raise(*this, GemSpendEventArgs(SKIP_SOURCE, cost));
    // Dropped before the finished event, so a delay set by one of its handlers is not erased
    // afterwards.
    timeDelayRef.Reset();
    RaiseFinishedOnce();
    if (SoundManager* sound = engine::Service<SoundManager>::Find()) sound->PlaySpendGems();
}

}  // namespace Kestrune
