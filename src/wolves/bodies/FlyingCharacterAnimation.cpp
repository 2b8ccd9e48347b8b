/*
 * Runs a timed flight on an animator: Play raises "flying" and starts a routine on that animator,
 * which moves "velz" towards its target each frame until flyingTime has passed, then calls Stop
 * and reports the animation as played.
 */
#include "wolves/bodies/FlyingCharacterAnimation.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"

namespace Kestrune {

void FlyingCharacterAnimation::Play(engine::Animator& anim) {
    // The routine takes this share, so the object outlives the list that held it if that list is
    // replaced mid-flight.
    auto self = weak_from_this().lock();
    if (!self) {
        engine::Log::Error("FlyingCharacterAnimation must be held by a shared pointer to fly");
        return;
    }
    anim.SetBool("flying", true);
    desiredVelz = 4;
    anim.StartRoutine(FinishFly(std::move(self), &anim));
}

void FlyingCharacterAnimation::Stop(engine::Animator& anim) {
    anim.SetBool("flying", false);
    desiredVelz = 0;
}

// The routine belongs to the animator, so it ends with the body's object.
engine::Routine FlyingCharacterAnimation::FinishFly(std::shared_ptr<FlyingCharacterAnimation> self,
                                                    engine::Animator* anim) {
    float elapsed = 0;
    while (elapsed < self->flyingTime) {
        self->UpdateAnimatorFloat(*anim, engine::Time::DeltaTime());
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
    }
    self->Stop(*anim);
    self->CountAsPlayed();
}

void FlyingCharacterAnimation::UpdateAnimatorFloat(engine::Animator& anim, float deltaTime) const {
    const float current = anim.GetFloat("velz");
    if (current == desiredVelz) return;
    // With a target of 4, a value of 3.995 is set straight to 4, and the equality test above then
    // ends the writes.
    if (std::abs(current - desiredVelz) < VELZ_SNAP)
        anim.SetFloat("velz", desiredVelz);
    else
        anim.SetFloat("velz", desiredVelz, VELZ_DAMP_TIME, deltaTime);
}

}  // namespace Kestrune
