#include "TutorialCommands.h"

#include <string>

#include "FrontEnd.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/steps/TutorialEvent.h"
#include "tutorial/steps/TutorialEventHolder.h"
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
        return "arrow: over " + target->Name() + "\n";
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

void InstallTutorial(FrontEnd& frontEnd) {
    frontEnd.AddLookSection([&frontEnd] { return DescribeTutorial(frontEnd.Engine()); });
}

}  // namespace kestrune_app
