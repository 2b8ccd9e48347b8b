/*
 * Sets the sound and playback speed when an animator state begins, and reports its end to the
 * body. ChooseAttributes picks the settings afresh at each entry, so a change of screen takes
 * effect the next time a state is entered.
 */
#include "wolves/bodies/AnimatorGameStateBehaviour.h"

#include "core/sound/SoundManager.h"
#include "core/util/IGameStateMachine.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "ui/framework/MainSceneUIManager.h"
#include "wolves/bodies/HorseStationaryAnimator.h"

namespace Kestrune {

const StateAttributes& AnimatorGameStateBehaviour::ChooseAttributes() const {
    // Each lookup falls through when a link is absent: a current view with no entry here leads on
    // to the game state, and a state with no entry leads to the defaults. The reference returned
    // points into this object's own tables.
    if (!viewAttributes.empty())
        if (auto* ui = engine::Service<MainSceneUIManager>::Find(); ui && ui->CurrentViewName())
            if (auto it = viewAttributes.find(*ui->CurrentViewName()); it != viewAttributes.end())
                return it->second;
    if (!gameStateAttributes.empty())
        if (const engine::Engine* engine = engine::Engine::Current())
            if (const IGameStateMachine* machine = IGameStateMachine::Find(*engine))
                if (const auto running = machine->RunningState())
                    if (auto it = gameStateAttributes.find(*running); it != gameStateAttributes.end())
                        return it->second;
    return defaultAttributes;
}

void AnimatorGameStateBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    const StateAttributes& attributes = ChooseAttributes();
    if (attributes.audioClip)
        if (SoundManager* sound = engine::Service<SoundManager>::Find())
            sound->PlayOnce(attributes.audioClip, animator.Owner().GetComponent<engine::AudioSource>(),
                            attributes.audioVolume);
    // When this is off the parameter is not reset, so it keeps the value it was last given.
    if (attributes.modifySpeedMultiplier)
        animator.SetFloat(speedMultiplierName, attributes.speedMultiplierValue);
}

void AnimatorGameStateBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    // Each exit is reported, whichever attributes were used on entry; bodies without the component
    // ignore it.
    if (auto* stationary = animator.Owner().GetComponent<HorseStationaryAnimator>())
        stationary->NotifyAnimationOver();
}

}  // namespace Kestrune
