/*
 * Carries out the steps that frames queue. Some do their work and raise Finished inside Play, so a
 * row of them runs as one nested chain of calls; others start a routine on a runner component and
 * raise it when the routine is done. ForceFinish stops such a routine and settles what the step
 * left visible, without moving the script on. Steps must be owned by a shared_ptr, or the weak
 * pointer given to the routine is empty and the finish is lost.
 */
#include "tutorial/steps/TutorialProcesses.h"

#include <algorithm>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInput.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "ui/framework/PointingArrow.h"
#include "ui/framework/UIParent.h"

namespace Kestrune {

namespace {

// The routines hold the step weakly: a step dropped with its frame is simply not called.
using Step = std::weak_ptr<IProcess>;

// Counts real seconds for the pause after a message or arrow is hidden, so a script that has
// brought the time scale to 0 can still move on.
engine::Routine AfterRealSeconds(double seconds, std::function<void()> then) {
    co_await engine::WaitRealSeconds(seconds);
    then();
}

engine::Routine AfterGameSeconds(double seconds, std::function<void()> then) {
    co_await engine::WaitSeconds(seconds);
    then();
}

// Tests before it first yields, so a press already reported when the routine first runs ends the
// wait without a frame's delay.
engine::Routine UntilPointerDown(std::function<void()> then) {
    while (!engine::ui::PointerInput::WentDown()) co_await engine::NextFrame();
    then();
}

engine::Routine GlideTimeScale(float target, std::function<void()> then) {
    const float start = engine::Time::TimeScale();
    float elapsed = 0;
    for (;;) {
        if (elapsed >= ToggleTimeProcess::GLIDE_TIME) {
            // Sets the exact target, whatever the last blend gave, and does so before the
            // callback, which may start the next step straight away.
            engine::Time::SetTimeScale(target);
            then();
            co_return;
        }
        elapsed += engine::Time::UnscaledDeltaTime();
        engine::Time::SetTimeScale(
            engine::math::Lerp(start, target, elapsed / ToggleTimeProcess::GLIDE_TIME));
        co_await engine::NextFrame();
    }
}

// True only for a runner that still exists and is active and enabled; steps check this before
// starting a routine on it.
bool Present(const engine::Ref<engine::Component>& runner) {
    engine::Component* component = runner.Get();
    return component && component->IsActiveAndEnabled();
}

}  // namespace

ShowDialogueProcess::ShowDialogueProcess(TutorialDialogue* dialogue, const TutorialDialogueData& data)
    : dialogue_(dialogue), data_(data) {}

// Finishes at once and leaves the message up, so the script needs a later step to close it. A
// missing dialogue does not hold the script back.
void ShowDialogueProcess::Play() {
    if (TutorialDialogue* dialogue = dialogue_.Get())
        dialogue->ShowMessage(data_.titleTerm, data_.bodyTerm, data_.anchorIndex);
    RaiseFinished();
}

void ShowDialogueProcess::ForceFinish() {
    if (TutorialDialogue* dialogue = dialogue_.Get()) dialogue->Hide();
}

HideDialogueProcess::HideDialogueProcess(TutorialDialogue* dialogue, engine::Component* runner)
    : dialogue_(dialogue), runner_(runner) {}

// Closes the message, then holds the script for DELAY before the next step. Without an active
// runner the pause is dropped and the step finishes immediately.
void HideDialogueProcess::Play() {
    if (TutorialDialogue* dialogue = dialogue_.Get()) dialogue->CloseMessage();
    if (!Present(runner_)) {
        RaiseFinished();
        return;
    }
    Step step = weak_from_this();
    delay_ = runner_->StartRoutine(AfterRealSeconds(DELAY, [step] {
        // The lock keeps the step alive during the call. The cast is required because
        // RaiseFinished is protected in IProcess and can be reached here only through this class's
        // own type.
        if (auto self = step.lock()) static_cast<HideDialogueProcess*>(self.get())->RaiseFinished();
    }));
}

void HideDialogueProcess::ForceFinish() {
    // Stopped first, so the pause cannot run out later and raise Finished after the skip.
    delay_.Stop();
    if (TutorialDialogue* dialogue = dialogue_.Get()) dialogue->CloseMessage();
}

ShowPointToUIProcess::ShowPointToUIProcess(PointingArrow* arrow, const PointingArrowData& data)
    : arrow_(arrow), data_(data) {}

// Like the message, the arrow stays up after this step has finished.
void ShowPointToUIProcess::Play() {
    if (PointingArrow* arrow = arrow_.Get())
        arrow->PointTo(data_.target.Get(), data_.pointDir, data_.disFromTarget, data_.perpendicularOffset);
    RaiseFinished();
}

void ShowPointToUIProcess::ForceFinish() {
    if (PointingArrow* arrow = arrow_.Get()) arrow->Deactivate();
}

HidePointToUIProcess::HidePointToUIProcess(PointingArrow* arrow, engine::Component* runner)
    : arrow_(arrow), runner_(runner) {}

// Same pattern as the dialogue's hide step: act, pause for DELAY, finish, with no pause if the
// runner is not active.
void HidePointToUIProcess::Play() {
    if (PointingArrow* arrow = arrow_.Get()) arrow->Deactivate();
    if (!Present(runner_)) {
        RaiseFinished();
        return;
    }
    Step step = weak_from_this();
    delay_ = runner_->StartRoutine(AfterRealSeconds(DELAY, [step] {
        if (auto self = step.lock()) static_cast<HidePointToUIProcess*>(self.get())->RaiseFinished();
    }));
}

void HidePointToUIProcess::ForceFinish() {
    delay_.Stop();
    if (PointingArrow* arrow = arrow_.Get()) arrow->Deactivate();
}

PerformActionProcess::PerformActionProcess(std::function<void()> action) : action_(std::move(action)) {}

void PerformActionProcess::Play() {
    // The action is moved out before it is called, so it runs at most once and its captures
    // outlive anything it does to this step. A second Play would only raise Finished.
    std::function<void()> action = std::move(action_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    action_ = nullptr;
    if (action) action();
    RaiseFinished();
}

void PerformActionProcess::ForceFinish() {
    // An action that has not been played yet is discarded, not run, and its captures are released.
    action_ = nullptr;
}

ToggleArrowHoverProcess::ToggleArrowHoverProcess(PointingArrow* arrow, const PointingArrowData& data,
                                                 bool toggle)
    : arrow_(arrow), data_(data), toggle_(toggle) {}

// Either way the step finishes at once; when toggled on, the hover goes on after it.
void ToggleArrowHoverProcess::Play() {
    if (PointingArrow* arrow = arrow_.Get()) {
        if (toggle_)
            arrow->PerformHover3D(data_.target.Get(), data_.pointDir, data_.disFromTarget);
        else
            arrow->Deactivate();
    }
    RaiseFinished();
}

void ToggleArrowHoverProcess::ForceFinish() {
    if (PointingArrow* arrow = arrow_.Get()) arrow->Deactivate();
}

ToggleButtonProcess::ToggleButtonProcess(engine::ui::Button* button, bool toggle) : toggle_(toggle) {
    // A single button is kept as a list of one, so Play has one path for both constructors.
    buttons_.emplace_back(button);
}

ToggleButtonProcess::ToggleButtonProcess(const std::vector<engine::ui::Button*>& buttons, bool toggle)
    : toggle_(toggle) {
    for (engine::ui::Button* button : buttons) buttons_.emplace_back(button);
}

void ToggleButtonProcess::Play() {
    for (auto& ref : buttons_)
        if (engine::ui::Button* button = ref.Get()) button->SetEnabled(toggle_);
    RaiseFinished();
}

ToggleUIParentProcess::ToggleUIParentProcess(UIParent* group, bool toggle) : toggle_(toggle) {
    groups_.emplace_back(group);
}

ToggleUIParentProcess::ToggleUIParentProcess(const std::vector<UIParent*>& groups, bool toggle)
    : toggle_(toggle) {
    for (UIParent* group : groups) groups_.emplace_back(group);
}

void ToggleUIParentProcess::Play() {
    for (auto& ref : groups_) {
        UIParent* group = ref.Get();
        if (!group) continue;
        // The permission is set on every group that still exists, but children are touched only on
        // a real change: toggling on a group that already shows sets the permission and nothing
        // else.
        group->SetCanShow(toggle_);
        if (toggle_ && !group->Showing()) {
            group->ShowChildren();
            group->SetShowing(true);
        } else if (!toggle_ && group->Showing()) {
            group->HideChildren();
            group->SetShowing(false);
        }
    }
    RaiseFinished();
}

ToggleTimeProcess::ToggleTimeProcess(bool toggle, engine::Component* runner)
    : toggle_(toggle), runner_(runner) {}

void ToggleTimeProcess::Play() {
    // True glides to normal speed, false to a standstill.
    const float target = toggle_ ? 1.0f : 0.0f;
    if (!Present(runner_)) {
        // With nothing to run the glide on, the scale jumps to its target so the following steps
        // still get the speed they expect.
        engine::Time::SetTimeScale(target);
        RaiseFinished();
        return;
    }
    Step step = weak_from_this();
    glide_ = runner_->StartRoutine(GlideTimeScale(target, [step] {
        if (auto self = step.lock()) static_cast<ToggleTimeProcess*>(self.get())->RaiseFinished();
    }));
}

// Returns to 1 even when the step was heading for 0, so a skip does not leave the game stopped.
// The glide is stopped first, or its next frame would overwrite the value.
void ToggleTimeProcess::ForceFinish() {
    glide_.Stop();
    engine::Time::SetTimeScale(1);
}

// Negative lengths are raised to 0: -3 waits as 0 does.
WaitProcess::WaitProcess(float seconds, engine::Component* runner)
    : seconds_(std::max(seconds, 0.0f)), runner_(runner) {}

void WaitProcess::Play() {
    // Unlike the hide steps, a wait without an active runner does not finish; the script stays on
    // it until the frame is ended.
    if (!Present(runner_)) return;
    Step step = weak_from_this();
    // Counted with the game-time wait, not the real-time one the hide steps use.
    wait_ = runner_->StartRoutine(AfterGameSeconds(seconds_, [step] {
        if (auto self = step.lock()) static_cast<WaitProcess*>(self.get())->RaiseFinished();
    }));
}

void WaitProcess::ForceFinish() {
    wait_.Stop();
}

WaitForUserInputProcess::WaitForUserInputProcess(engine::Component* runner) : runner_(runner) {}

// Finishes on the next pointer press anywhere, as no target is tested. It too needs an active
// runner to start watching.
void WaitForUserInputProcess::Play() {
    if (!Present(runner_)) return;
    Step step = weak_from_this();
    watch_ = runner_->StartRoutine(UntilPointerDown([step] {
        if (auto self = step.lock()) static_cast<WaitForUserInputProcess*>(self.get())->RaiseFinished();
    }));
}

// Ends the watch, so a press after the skip is not taken as this step's tap.
void WaitForUserInputProcess::ForceFinish() {
    watch_.Stop();
}

}  // namespace Kestrune
