/*
 * Counts button presses and lets OnFrame close the window that the first press opened.
 */
#include "ui/widgets/MultipleButtonPressDetector.h"

#include "engine/Time.h"
#include "engine/ui/Button.h"

namespace Kestrune {

void MultipleButtonPressDetector::OnCreate() {
    if (auto* button = uiButton.Get())
        button->onClick.Add({this, "IncrementNumClicks"}, [this] { IncrementNumClicks(); });
}

void MultipleButtonPressDetector::OnDestroy() {
    // The click handler captures this, so it must not outlive the component.
    if (auto* button = uiButton.Get()) button->onClick.RemoveAllOf(this);
}

void MultipleButtonPressDetector::IncrementNumClicks() {
    ++numClicks;
    // Later presses do not restart currentTime, so the window is measured from the first one.
    timerRunning = true;
    // Equality, not at least: with 3 to detect, the fourth press raises nothing.
    if (numClicks == numClicksToDetect) MultipleClicksDetected.Raise();
}

void MultipleButtonPressDetector::OnFrame() {
    if (!timerRunning) return;
    currentTime += engine::Time::UnscaledDeltaTime();
    if (currentTime > clickNumResetTime) {
        numClicks = 0;
        timerRunning = false;
        currentTime = 0;
    }
}

}  // namespace Kestrune
