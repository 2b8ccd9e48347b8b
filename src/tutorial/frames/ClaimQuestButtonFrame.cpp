#include "tutorial/frames/ClaimQuestButtonFrame.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "tutorial/frames/FrameSteps.h"
#include "ui/framework/PointingArrow.h"

namespace Kestrune {

using namespace frame_steps;

void ClaimQuestButtonFrame::StartFrame() {
    ITutorialHub& hub = TutorialHub();
    engine::GameObject* go = hub.ProgressQuestButton(questTypeToEnable);
    if (!go) {
        engine::Log::Warning("ClaimQuestButtonFrame: the quest log lists no quest of kind " +
                             std::to_string(questTypeToEnable) + "; going on without it");
        TutorialEventFrame::StartFrame();
        return;
    }
    arrowData.target = go;
    hub.ToggleQuestButtons(false);
    hub.ToggleQuestTypeButton(questTypeToEnable, true);

    std::vector<engine::ui::Button*> buttons;
    for (auto& button : buttonsToDisable) buttons.push_back(button.Get());
    frameProcesses.push_back(ShowArrow(arrow.Get(), arrowData));
    frameProcesses.push_back(std::make_shared<ToggleButtonProcess>(buttons, false));
    frameProcesses.push_back(
        WaitOnHub<WaitForActionProcess>([](ITutorialHub & h) -> auto& { return h.QuestClaimed(); }));
    frameProcesses.push_back(Action([] { TutorialHub().ToggleQuestButtons(false); }));
    TutorialEventFrame::StartFrame();
}

void ClaimQuestButtonFrame::ForceEnd() {
    TutorialHub().ToggleQuestButtons(true);
    if (PointingArrow* a = arrow.Get()) a->Deactivate();
    for (auto& button : buttonsToDisable)
        if (engine::ui::Button* b = button.Get()) b->SetEnabled(true);
    TutorialEventFrame::ForceEnd();
}

}  // namespace Kestrune
