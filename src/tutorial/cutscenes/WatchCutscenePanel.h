/*
 * Declares the replay menu's entry, whose stored level and two flags choose both the label's term
 * and the cutscene started. UpdatePanel has to come before a click can play anything, as the
 * controller arrives with it.
 */
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

class CutsceneController;
class DynamicLocalizedUILabel;

// One entry of the replay menu: the cutscene's name and the button that replays it without saving.
class WatchCutscenePanel : public engine::Component {
public:
    // The suffixes are joined to this prefix to form the label's term, so changing one asks for
    // another term.
    static constexpr std::string_view NAME_PREFIX = "StoryCutsceneName_";
    static constexpr std::string_view INTRO_CUTSCENE_SUFFIX = "Intro";
    static constexpr std::string_view PRE_CUTSCENE_SUFFIX = "Pre_";
    static constexpr std::string_view POST_CUTSCENE_SUFFIX = "Post_";

    engine::Ref<DynamicLocalizedUILabel> nameLabel;
    engine::Ref<engine::ui::Button> watchButton;

    void UpdatePanel(CutsceneController* cutsceneController, int cutsceneLevel, bool preCutscene, bool intro);
    void PlayCutscene();

    int CutsceneLevel() const { return cutsceneLevel; }
    bool PreCutscene() const { return preCutscene; }
    bool IntroCutscene() const { return introCutscene; }

    void OnCreate() override;

private:
    // Set by UpdatePanel; until then PlayCutscene gets no further than the button sound.
    engine::Ref<CutsceneController> cutsceneController;
    int cutsceneLevel = 0;
    bool preCutscene = false;
    bool introCutscene = false;
};

}  // namespace Kestrune
