#include "TutorialCommands.h"

#include <string>

#include "FrontEnd.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/steps/TutorialEvent.h"
#include "tutorial/steps/TutorialEventHolder.h"
#include "tutorial/steps/TutorialProcesses.h"
#include "ui/framework/PointingArrow.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace kestrune_app {

namespace {

std::string LabelText(Kestrune::DynamicLocalizedUILabel* label) {
    engine::ui::Label* text = label ? label->UiLabel() : nullptr;
    return text ? text->Text() : std::string();
}

std::string DescribeArrow(engine::Engine& engine) {
    for (Kestrune::PointingArrow* arrow : engine.FindObjectsOfType<Kestrune::PointingArrow>()) {
        if (!arrow->Active()) continue;
        if (arrow->Dragging()) return "arrow: drag hint\n";
        engine::GameObject* target = arrow->Target();
        if (!target) continue;
        if (target->GetComponent<engine::ui::Widget>()) return "arrow: points at " + target->Path() + "\n";
        std::string over = "arrow: over " + target->Name();
        // A place in the world the player is led to: where a touch reaches it.
        if (const engine::Camera* camera = engine::Camera::Main()) {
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
        const int steps = static_cast<int>(frame->frameProcesses.size());
        if (steps > 0)
            text +=
                ", step " + std::to_string(frame->CurrentProcessIndex() + 1) + " of " + std::to_string(steps);
    }
    text += "\n";
    if (auto* speech = engine.FindObjectOfType<Kestrune::TutorialDialogue>(); speech && speech->Showing())
        text += "speech: " + LabelText(speech->titleLabel.Get()) + ": " +
                LabelText(speech->dialogueLabel.Get()) + "\n";
    return text + DescribeArrow(engine);
}

}  // namespace

bool TutorialWaitsForTouch(engine::Engine& engine) {
    auto* holder = engine.FindObjectOfType<Kestrune::TutorialEventHolder>();
    Kestrune::TutorialEvent* event = holder ? holder->RunningEvent() : nullptr;
    Kestrune::TutorialEventFrame* frame = event ? event->ActiveFrame() : nullptr;
    return frame && dynamic_cast<Kestrune::WaitForUserInputProcess*>(frame->RunningProcess());
}

void InstallTutorial(FrontEnd& frontEnd) {
    frontEnd.AddLookSection([&frontEnd] { return DescribeTutorial(frontEnd.Engine()); });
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
            Kestrune::TutorialEvent* event = holder ? holder->GetTutorialEvent(name) : nullptr;
            if (!event) {
                error = "this scene has no tutorial \"" + name + "\"";
                return false;
            }
            if (holder->RunningEvent()) {
                error = "a tutorial is running already";
                return false;
            }
            holder->StartEvent(name);
            return true;
        });
}

}  // namespace kestrune_app
