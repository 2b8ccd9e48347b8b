#pragma once

#include "app/State.h"
#include "app/StateMachine.h"

namespace Kestrune {

// Stand-in for the story subsystem's StoryBoard state: it enters Normal at once, as the real one does for
// a player whose "Mode" is not "Story". The intro story, the full reset on a dirty story and the
// tutorial hand-off come with the real state.
class StoryBoardState : public State {
public:
    void StartState(StateNames previousState) override {
        if (StateMachine* machine = sM.Get()) machine->GoToState(StateNames::Normal);
    }
};

}  // namespace Kestrune
