#pragma once

#include "engine/Event.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace Kestrune {

// Sits on the battle idle states of a combatant's animation controller and says when one is
// entered, so each combatant can put its idle loop out of step with the others.
class BattleIdleEnteredSMB : public engine::StateMachineBehaviour {
public:
    static constexpr const char* NAME = "BattleIdleEnteredSMB";
    static void Register();

    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) override {
        BattleStateEntered.Raise(*this);
    }

    engine::Event<BattleIdleEnteredSMB, BattleIdleEnteredSMB&> BattleStateEntered;
};

}  // namespace Kestrune
