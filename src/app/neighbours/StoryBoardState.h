#pragma once

#include "app/State.h"
#include "app/StateMachine.h"
#include "platform/ArrayPrefs.h"

namespace Kestrune {

// Stand-in for the story subsystem's StoryBoard state: it enters Normal at once, as the real one does for
// a player whose "Mode" is not "Story", and marks the story complete, as the real one has by then (the
// main view's treasures wait for that mark). The intro story, the full reset on a dirty story and the
// tutorial hand-off come with the real state.
class StoryBoardState : public State {
public:
    // Marked at creation, before the scene's first frame, so what waits for the story sees it done.
    void OnCreate() override { platform::ArrayPrefs::SetBool("storyboard_isComplete", true); }
    void StartState(StateNames previousState) override {
        if (StateMachine* machine = sM.Get()) machine->GoToState(StateNames::Normal);
    }
};

}  // namespace Kestrune
