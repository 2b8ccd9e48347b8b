/*
 * Marks the tutorial complete, hooks the skip button's click to ForceComplete, then plays a single
 * step that shows or hides the button. The click handler is stored under a key made of the event
 * and a name, which is how a later start or a skip finds it again.
 */
#include "tutorial/steps/ToggleTutorialFrame.h"

#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/ui/Button.h"
#include "tutorial/steps/TutorialEvent.h"
#include "tutorial/steps/TutorialProcesses.h"
#include "ui/framework/UIFramework.h"

namespace Kestrune {

namespace {
engine::ui::ActionKey SkipKey(TutorialEvent* tutorial) {
    return {tutorial, "ForceComplete"};
}
}  // namespace

void ToggleTutorialFrame::StartFrame() {
    TutorialEvent* event = tutorial.Get();
    // Only writes the completion flag; the event goes on running and EventCompleted is not raised
    // here.
    if (event) event->SetIsComplete(true);
    if (engine::ui::Button* button = skipButton.Get(); button && event) {
        // Removing first keeps a restarted frame from leaving two handlers on the button.
        button->onClick.Remove(SkipKey(event));
        engine::Ref<TutorialEvent> skipped = event;
        button->onClick.Add(SkipKey(event), [skipped] {
            if (TutorialEvent* e = skipped.Get()) e->ForceComplete();
        });
    }
    engine::Ref<engine::ui::Button> button = skipButton;
    const bool show = toggle;
    frameProcesses.push_back(std::make_shared<PerformActionProcess>([button, show] {
        engine::ui::Button* b = button.Get();
        UIFramework* framework = engine::Service<UIFramework>::Find();
        if (!b) return;
        // With no UI framework registered the button is switched on or off directly instead of
        // being moved.
        if (framework) {
            if (show)
                framework->MoveIn(&b->Owner());
            else
                framework->MoveOut(&b->Owner());
        } else {
            b->Owner().SetActive(show);
        }
    }));
    currentProcessIndex = 0;
    StartProcess(0);
}

void ToggleTutorialFrame::EndFrame(bool fallback) {
    TutorialEventFrame::EndFrame(fallback);
}

// Only a forced end unhooks the click. A normal end leaves it, so the button can still skip during
// the frames that follow.
void ToggleTutorialFrame::ForceEnd() {
    if (engine::ui::Button* button = skipButton.Get(); button && tutorial.Get())
        button->onClick.Remove(SkipKey(tutorial.Get()));
    TutorialEventFrame::ForceEnd();
}

}  // namespace Kestrune
