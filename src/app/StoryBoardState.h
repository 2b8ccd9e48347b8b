#pragma once

#include "app/State.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class TutorialEvent;
class TutorialEventHolder;

// The first state of the main scene's machine. A first run interrupted during the intro story or the
// main tutorial starts over (a purchaser's save is kept instead); a player past the story goes on to
// Normal, and leaving starts the main tutorial while the stage is "Tutorial" (its completion grants the
// base ability cards); a new player gets the intro story, after which the stage is "Tutorial" and the
// first-run wizard's scene loads.
class StoryBoardState : public State {
public:
    engine::Ref<engine::GameObject> storyBoardUIObject;
    engine::Event<StoryBoardState> StoryboardFinished;
    engine::Event<StoryBoardState> StoryboardStarted;
    bool storyboardCompleted = false;
    engine::Ref<TutorialEventHolder> tutorialHolder;

    void StartState(StateNames previousState) override;
    void OnEnd() override;
    void CheckStoryBoard();
    void FinishStoryBoard();

private:
    TutorialEvent* MainTutorial() const;
    void PassToNormal();
    void PromoteKnownPlayer();

    engine::Connection introEnded_;
    engine::Connection tutorialCompleted_;
};

}  // namespace Kestrune
