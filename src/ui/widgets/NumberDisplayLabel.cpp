/*
 * Shows an integer on a label and can run a routine that counts it to a new value over several
 * frames. UpdateDisplay ends a running count, then either starts Count or sets the number at once.
 * All writes go through Show, which keeps shown_ in step with the label even when no label is
 * found.
 */
#include "ui/widgets/NumberDisplayLabel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"

namespace Kestrune {

void NumberDisplayLabel::Initialize(std::int32_t startingValue) {
    numberLabel = Owner().GetComponent<engine::ui::Label>();
    if (!numberLabel) engine::Log::Error("NumberDisplayLabel on '" + Owner().Path() + "' has no label");
    Show(startingValue);
}

void NumberDisplayLabel::Show(std::int32_t value) {
    shown_ = value;
    if (!numberLabel) numberLabel = Owner().GetComponent<engine::ui::Label>();
    if (engine::ui::Label* label = numberLabel.Get()) label->SetText(std::to_string(value));
}

float NumberDisplayLabel::CountDuration(std::int32_t from, std::int32_t to) const {
    // Counting up from nothing takes the longest count instead of dividing by zero.
    if (from == 0) return maxLerpTime;
    const double change = std::abs(static_cast<double>(to) - static_cast<double>(from));
    // From 100 to 150 takes 5 * 50 / 100 = 2.5 s; from 100 to 101 gives 0.05 and is raised to 0.5;
    // from 10 to 100 gives 45 and is cut to 5. The outer abs covers a negative start.
    const double duration = std::abs(maxLerpTime * change / static_cast<double>(from));
    return static_cast<float>(
        std::clamp(duration, static_cast<double>(minLerpTime), static_cast<double>(maxLerpTime)));
}

void NumberDisplayLabel::UpdateDisplay(std::int32_t from, std::int32_t to, bool instantly) {
    const bool active = Owner().ActiveInHierarchy();
    if (active) {
        fromValue = from;
        toValue = to;
    }
    // One count at a time: a new one, or an instant set, ends the one running.
    if (isLerping) {
        StopRoutine(count_);
        EndCount();
    }
    // An inactive object takes the instant path whatever the caller asked for, and leaves
    // fromValue and toValue unchanged.
    if (active && !instantly) {
        count_ = StartRoutine(Count(CountDuration(fromValue, toValue)));
        return;
    }
    Show(to);
}

void NumberDisplayLabel::IncrementDisplayOfCurrentValue(std::int32_t increment, bool instantly) {
    // A count under way already owes its target; the increment comes on top of that.
    const std::int32_t base = isLerping ? toValue : shown_;
    // With 12 shown on the way to 20, an increment of 5 counts from 12 to 25.
    UpdateDisplay(shown_, base + increment, instantly);
}

void NumberDisplayLabel::EndCount() {
    isLerping = false;
    StoppedLerping.Raise();
}

engine::Routine NumberDisplayLabel::Count(float duration) {
    isLerping = true;
    Show(fromValue);
    float elapsed = 0.0f;
    StartedLerping.Raise();
    while (true) {
        // Tested before time is added, so equal ends finish at once, with both events raised.
        if (shown_ == toValue) {
            EndCount();
            co_return;
        }
        elapsed += engine::Engine::Get().Time().deltaTime;
        const double t = duration > 0.0f ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0;
        // Halfway from 10 to 15 is 12.5 and shows 12. At t = 1 the result is exactly toValue,
        // which is what ends the loop. The difference is taken in double because it can exceed 32
        // bits.
        Show(static_cast<std::int32_t>(
            std::trunc(fromValue + (static_cast<double>(toValue) - fromValue) * t)));
        co_await engine::NextFrame();
    }
}

void NumberDisplayLabel::OnDisable() {
    if (!isLerping) return;
    StopAllRoutines();
    // Jumps to the target so that a label hidden in mid-count does not keep an in-between number.
    Show(toValue);
    EndCount();
}

}  // namespace Kestrune
