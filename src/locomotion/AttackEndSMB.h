#pragma once

#include "engine/Event.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace Kestrune {

// The wolf's attack state tells the hunt its blow has landed: AttackEnded once per entry of the state,
// on the first step past 0.67 of the clip.
class AttackEndSMB : public engine::StateMachineBehaviour {
public:
    static constexpr float END_TIME = 0.67f;

    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) override { raised = false; }
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& state) override {
        if (raised || state.normalizedTime <= END_TIME) return;
        raised = true;
        AttackEnded.Raise();
    }

    engine::Event<AttackEndSMB> AttackEnded;
    bool raised = false;
};

}  // namespace Kestrune
