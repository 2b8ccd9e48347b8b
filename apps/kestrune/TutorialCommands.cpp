/*
 * Shows the running tutorial in `look`, starts tutorial events by command and answers questions
 * that the tap and touch commands ask. The state is read from the scene on each call: the holder
 * gives the running event, the event its active frame, and the frame its running step, and a gap
 * at one of these levels ends the search early. HeldBack is the one source for gated buttons,
 * shared by the `look` line and by the refusal that `tap` gives, so the two agree.
 */
#include "TutorialCommands.h"

#include <string>
#include <vector>

#include "FrontEnd.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/steps/EnableAfterTutorial.h"
#include "tutorial/steps/TutorialEvent.h"
#include "tutorial/steps/TutorialEventHolder.h"
#include "tutorial/steps/TutorialProcesses.h"
#include "ui/framework/PointingArrow.h"
#include "ui/widgets/ButtonChecks.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace kestrune_app {

namespace {

// Either the wrapper or the label inside it may be absent; both cases give an empty text.
std::string LabelText(Kestrune::DynamicLocalizedUILabel* label) {
    engine::ui::Label* text = label ? label->UiLabel() : nullptr;
    return text ? text->Text() : std::string();
}

// A widget's path as `tap` takes it: below the UI root.
std::string TapPathOf(const engine::GameObject& object) {
    // Drops the part up to the first slash: "UI Root/Shop/Buy" becomes "Shop/Buy". A path without
    // a slash is the root itself and stays whole.
    const std::string path = object.Path();
    const std::size_t slash = path.find('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The buttons a tutorial gate still holds back, in its order.
std::vector<const engine::GameObject*> HeldBack(engine::Engine& engine) {
    // Holds bare pointers into the scene, so the list is meant for use at once and not for keeping
    // across a frame. A button listed under two gates appears twice.
    std::vector<const engine::GameObject*> held;
    for (Kestrune::EnableAfterTutorial* gate : engine.FindObjectsOfType<Kestrune::EnableAfterTutorial>(true))
        for (const auto& checks : gate->uiElementsToEnable)
            if (checks && checks->disableButton) held.push_back(&checks->Owner());
    return held;
}

// The button a lesson's arrow points at, as the lesson leaves it on for the player.
std::string DescribeButtonLeftOn(const engine::GameObject& target) {
    const auto* button = target.GetComponent<engine::ui::Button>();
    // The arrow may point at a widget that is no button, or at one that is switched off or hidden;
    // then there is nothing to press and no line is added.
    if (!button || !button->Enabled() || !target.ActiveInHierarchy()) return {};
    return "button left on: " + TapPathOf(target) + "\n";
}

std::string DescribeArrow(engine::Engine& engine) {
    // The first active arrow with something to show decides the text. An active arrow without a
    // target is skipped, so a later one can still answer.
    for (Kestrune::PointingArrow* arrow : engine.FindObjectsOfType<Kestrune::PointingArrow>()) {
        if (!arrow->Active()) continue;
        // A drag hint is reported before the target is looked at, so it needs none.
        if (arrow->Dragging()) return "arrow: drag hint\n";
        engine::GameObject* target = arrow->Target();
        if (!target) continue;
        // A widget is named by its full path and gets no screen point, while a target in the world
        // gets one when the camera sees it.
        if (target->GetComponent<engine::ui::Widget>())
            return "arrow: points at " + target->Path() + "\n" + DescribeButtonLeftOn(*target);
        std::string over = "arrow: over " + target->Name();
        // A place in the world the player is led to: where a touch reaches it.
        if (const engine::Camera* camera = engine::Camera::Main()) {
            // The same bounds as for a pixel on the screen apply: in front of the camera, from
            // zero up to but not including the width and height.
            const engine::Vector3 screen = camera->WorldToScreenPoint(target->transform.Position());
            if (screen.z > 0 && screen.x >= 0 && screen.y >= 0 && screen.x < camera->PixelWidth() &&
                screen.y < camera->PixelHeight())
                over += ", touch " + std::to_string(static_cast<int>(screen.x)) + " " +
                        std::to_string(static_cast<int>(screen.y));
        }
        return over + "\n";
    }
    return {};
}

std::string DescribeTutorial(engine::Engine& engine) {
    auto* holder = engine.FindObjectOfType<Kestrune::TutorialEventHolder>();
    Kestrune::TutorialEvent* event = holder ? holder->RunningEvent() : nullptr;
    if (!event) return {};
    std::string text = "tutorial: " + event->uniqueEventName;
    if (Kestrune::TutorialEventFrame* frame = event->ActiveFrame()) {
        text += ", frame " + frame->Owner().Name();
        // The index counts from zero, so index 0 of 3 steps reads "step 1 of 3". A frame without
        // steps leaves this part out.
        const int steps = static_cast<int>(frame->frameProcesses.size());
        if (steps > 0)
            text +=
                ", step " + std::to_string(frame->CurrentProcessIndex() + 1) + " of " + std::to_string(steps);
    }
    text += "\n";
    // The speech panel may exist while hidden, so it must also be showing before its labels are
    // quoted.
    if (auto* speech = engine.FindObjectOfType<Kestrune::TutorialDialogue>(); speech && speech->Showing())
        text += "speech: " + LabelText(speech->titleLabel.Get()) + ": " +
                LabelText(speech->dialogueLabel.Get()) + "\n";
    return text + DescribeArrow(engine);
}

std::string DescribeHeldBack(engine::Engine& engine) {
    std::string text;
    for (const engine::GameObject* button : HeldBack(engine))
        text += (text.empty() ? "held back until the main tutorial is over: " : ", ") + TapPathOf(*button);
    return text.empty() ? text : text + "\n";
}

}  // namespace

std::string HeldBackByTutorial(engine::Engine& engine, const engine::GameObject& object) {
    // Children count as well, since a tap on an icon or label inside a held button would otherwise
    // get round the gate.
    for (const engine::GameObject* button : HeldBack(engine))
        if (&object == button || object.transform.IsChildOf(button->transform))
            return TapPathOf(*button) + " is held back until the main tutorial is over";
    return {};
}

// WorldCommands relies on this when no widget or world object takes a touch. Each missing link
// gives a null frame or step, and a dynamic_cast of null is null, so the answer is then false.
bool TutorialWaitsForTouch(engine::Engine& engine) {
    auto* holder = engine.FindObjectOfType<Kestrune::TutorialEventHolder>();
    Kestrune::TutorialEvent* event = holder ? holder->RunningEvent() : nullptr;
    Kestrune::TutorialEventFrame* frame = event ? event->ActiveFrame() : nullptr;
    return frame && dynamic_cast<Kestrune::WaitForUserInputProcess*>(frame->RunningProcess());
}

void InstallTutorial(FrontEnd& frontEnd) {
    frontEnd.AddLookSection(
        [&frontEnd] { return DescribeTutorial(frontEnd.Engine()) + DescribeHeldBack(frontEnd.Engine()); });
    frontEnd.AddCommand(
        "tutorial", "tutorial start [NAME]",
        "start a tutorial event of the scene (the main tutorial, tutorialmainscene, without a name)",
        [&frontEnd](const FrontEnd::Args& args, std::string& error) {
            if (args.empty() || args[0] != "start" || args.size() > 2) {
                error = "usage: tutorial start [NAME]";
                return false;
            }
            const std::string name = args.size() == 2 ? args[1] : "tutorialmainscene";
            auto* holder = frontEnd.Engine().FindObjectOfType<Kestrune::TutorialEventHolder>();
            // The name is checked before the running event, so a wrong name is reported as such
            // even during a tutorial.
            Kestrune::TutorialEvent* event = holder ? holder->GetTutorialEvent(name) : nullptr;
            if (!event) {
                error = "this scene has no tutorial \"" + name + "\"";
                return false;
            }
            // Refusing here leaves the running event untouched; StartEvent is reached only when
            // none is running.
            if (holder->RunningEvent()) {
                error = "a tutorial is running already";
                return false;
            }
            holder->StartEvent(name);
            return true;
        });
}

}  // namespace kestrune_app
