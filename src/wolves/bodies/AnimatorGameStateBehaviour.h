#pragma once

#include <string>

#include "engine/animation/StateMachineBehaviour.h"
#include "wolves/roster/StateAttributes.h"

namespace Kestrune {

// On the idle states of a body: on entry, the sound and playback speed of the current screen, else
// of the current game state, else the defaults; on exit, the end of an on-the-spot animation.
class AnimatorGameStateBehaviour : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

    // Outside the main scene, or before a screen or state is current, the defaults apply.
    const StateAttributes& ChooseAttributes() const;

    std::string speedMultiplierName = "SpeedMod";
    StateAttributes defaultAttributes;
    AnimatorViewAttributes viewAttributes;
    AnimatorGameStateAttributes gameStateAttributes;
};

}  // namespace Kestrune
