#pragma once

#include "engine/Object.h"
#include "tutorial/steps/TutorialEventFrame.h"
#include "tutorial/steps/TutorialProcesses.h"

namespace Kestrune {

class PlayerLevelUpPanel;
class PointingArrow;
class TutorialDialogue;

// A message once the player-level-up popup has closed, however long it stays.
class PostCutsceneFrame : public TutorialEventFrame {
public:
    engine::Ref<PointingArrow> arrow;
    engine::Ref<TutorialDialogue> tutorialDialogue;
    TutorialDialogueData tutorialDialogueData;
    engine::Ref<PlayerLevelUpPanel> playerLevelUpPanel;

    void StartFrame() override;
    void ForceEnd() override;
};

}  // namespace Kestrune
