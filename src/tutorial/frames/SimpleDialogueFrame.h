#pragma once

#include "engine/Object.h"
#include "tutorial/steps/TutorialEventFrame.h"
#include "tutorial/steps/TutorialProcesses.h"

namespace Kestrune {

class HabitatCamera;
class HabitatUI;
class TutorialDialogue;

// One message that waits for a tap, with the habitat camera's drag and the wolf buttons held still.
class SimpleDialogueFrame : public TutorialEventFrame {
public:
    TutorialDialogueData dialogueData;
    engine::Ref<TutorialDialogue> tutorialDialogue;
    engine::Ref<HabitatUI> habitatUI;
    engine::Ref<HabitatCamera> habitatCamera;

    void StartFrame() override;
    void ForceEnd() override;
};

}  // namespace Kestrune
