/*
 * Plays an optional sound when an animator state is entered, and on exit tells the
 * HorseStationaryAnimator on the same object that the animation is over, which passes it on to the
 * movement. Without that report the movement is not told that it may resume.
 */
#include "wolves/bodies/StationaryHorseBehaviour.h"

#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "wolves/bodies/HorseStationaryAnimator.h"

namespace Kestrune {

void StationaryHorseBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (!stateEnterSound) return;
    if (SoundManager* sound = engine::Service<SoundManager>::Find())
        sound->PlayOnce(stateEnterSound, animator.Owner().GetComponent<engine::AudioSource>(), volume);
}

void StationaryHorseBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    if (auto* stationary = animator.Owner().GetComponent<HorseStationaryAnimator>())
        stationary->NotifyAnimationOver();
}

}  // namespace Kestrune
