/*
 * Adds the running cutscene to `look` and checks at installation that the cutscene assets were
 * read. The text is built in stages: no cutscene gives nothing, a cutscene without a visible
 * dialogue line gives its name and times, and a visible line adds the speaker.
 */
#include "CutsceneCommands.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "FrontEnd.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Label.h"
#include "tutorial/cutscenes/CutsceneAssets.h"
#include "tutorial/cutscenes/CutsceneController.h"
#include "tutorial/dialogue/DialogueDisplayer.h"
#include "tutorial/dialogue/DialogueUI.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace kestrune_app {

namespace {

std::string Seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string DescribeCutscene(engine::Engine& engine) {
    auto* controller = engine.FindObjectOfType<Kestrune::CutsceneController>();
    const Kestrune::Cutscene* cutscene = controller ? controller->CurrentCutscene() : nullptr;
    if (!cutscene) return {};
    engine::PlayableDirector* director = controller->Director();
    // The director's time is read only while its graph is valid; otherwise 0.0 is shown, and the
    // duration is still asked for.
    const double time = director && director->IsGraphValid() ? director->Time() : 0;
    const double duration = director ? director->Duration() : 0;
    std::string text =
        "cutscene: " + cutscene->cutsceneName + ", " + Seconds(time) + " of " + Seconds(duration) + " s\n";
    Kestrune::DialogueUI* dialogue = controller->GetDialogueUI();
    Kestrune::DialogueDisplayer* box = dialogue ? dialogue->CurrentDisplay() : nullptr;
    if (!box || !box->Owner().ActiveInHierarchy()) return text;
    engine::ui::Label* name = box->nameLabel.Get();
    engine::ui::Label* line = box->dialogueLabel ? box->dialogueLabel->UiLabel() : nullptr;
    // Emptiness is judged by the full text, while the output takes VisibleText(). A line that has
    // just begun is therefore listed with its speaker even if no letter of it shows yet.
    if (!line || !line->Owner().ActiveInHierarchy() || line->Text().empty()) return text;
    return text + "speaker: " + (name ? name->Text() : std::string()) + ": " + line->VisibleText() + "\n";
}

}  // namespace

void InstallCutscenes(FrontEnd& frontEnd) {
    if (!Kestrune::CutsceneAssets::Main())
        frontEnd.StopStart("the cutscenes in assets/cutscenes could not be read (see the log)");
    frontEnd.AddLookSection([&frontEnd] { return DescribeCutscene(frontEnd.Engine()); });
}

}  // namespace kestrune_app
