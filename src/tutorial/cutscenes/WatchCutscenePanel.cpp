/*
 * Shows one replayable cutscene and starts it on a click. UpdatePanel stores which cutscene the
 * entry stands for, and the click handler added in OnCreate reads those fields only when pressed,
 * so a panel can be given another cutscene without touching its button.
 */
#include "tutorial/cutscenes/WatchCutscenePanel.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "engine/Service.h"
#include "engine/ui/Button.h"
#include "tutorial/cutscenes/CutsceneController.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

void WatchCutscenePanel::OnCreate() {
    if (engine::ui::Button* button = watchButton.Get())
        button->onClick.Add({this, "PlayCutscene"}, [this] { PlayCutscene(); });
}

void WatchCutscenePanel::UpdatePanel(CutsceneController* controller, int level, bool pre, bool intro) {
    cutsceneController = controller;
    cutsceneLevel = level;
    preCutscene = pre;
    introCutscene = intro;
    // The intro gives StoryCutsceneName_Intro; level 3 gives StoryCutsceneName_Pre_3 or
    // StoryCutsceneName_Post_3.
    std::string term(NAME_PREFIX);
    if (intro)
        term += INTRO_CUTSCENE_SUFFIX;
    else
        term += std::string(pre ? PRE_CUTSCENE_SUFFIX : POST_CUTSCENE_SUFFIX) + std::to_string(level);
    if (DynamicLocalizedUILabel* label = nameLabel.Get()) label->SetTextFromTerm(term);
}

void WatchCutscenePanel::PlayCutscene() {
    if (auto* sounds = engine::Service<SoundManager>::Find()) sounds->PlayForwardButton();
    CutsceneController* controller = cutsceneController.Get();
    if (!controller) return;
    // The intro flag decides first here, as in the name, so an intro entry's level and pre flag go
    // unused.
    if (introCutscene)
        controller->StartStoryboard();
    else
        controller->InitialiseCutscene(cutsceneLevel, preCutscene, false, false);
}

}  // namespace Kestrune
