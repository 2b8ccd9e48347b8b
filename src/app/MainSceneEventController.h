#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class DailyRewardTimer;
class MainSceneUIManager;
class OversightModel;
class TutorialEvent;
class TutorialEventHolder;

// The main scene's side of the main tutorial while the player's stage is "Tutorial": before the
// storyboard's leaving step starts the tutorial it settles saves that need no tutorial (completed at
// once, with the base ability cards) or must start over (the full reset), and otherwise waits for the
// tutorial to complete to move the stage to "Game". It starts no tutorial itself. It also holds the
// tutorial's skip button and the repair that switches the main-scene controls back on. With any other
// stage it removes itself.
class MainSceneEventController : public engine::Component {
public:
    engine::Ref<TutorialEventHolder> eventHolder;
    bool canStartTutorialOnLoad = false;
    engine::Ref<OversightModel> oversightModel;
    engine::Event<MainSceneEventController, TutorialEvent&> TutorialComplete;
    engine::Ref<MainSceneUIManager> mainUI;
    engine::Ref<engine::GameObject> tutorialSkipButton;
    engine::Ref<DailyRewardTimer> dailyRewardTimer;
    std::function<void()> TutorialSkipped;

    void OnBegin() override;

    void ChangeToGameMode(TutorialEvent& sender);
    void SkipTutorial();
    void RepairScene();

private:
    void CompleteAtOnce(TutorialEvent& tutorial);
    void RemoveSelf();

    engine::Connection completed_;
};

}  // namespace Kestrune
