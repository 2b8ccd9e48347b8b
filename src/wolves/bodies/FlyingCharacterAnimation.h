#pragma once

#include <memory>

#include "engine/Routine.h"
#include "wolves/bodies/ICharacterAnimation.h"

namespace Kestrune {

// A short flight on the spot: "flying" on, "velz" eased towards its target for the flying time,
// then off again, and only then played. Shared-owned, since the flight routine keeps it alive.
class FlyingCharacterAnimation : public ICharacterAnimation,
                                 public std::enable_shared_from_this<FlyingCharacterAnimation> {
public:
    static constexpr float VELZ_DAMP_TIME = 0.4f;
    static constexpr float VELZ_SNAP = 0.01f;

    FlyingCharacterAnimation(int flyingTime, int desiredVelz)
        : flyingTime(static_cast<float>(flyingTime)), desiredVelz(static_cast<float>(desiredVelz)) {}

    void Play(engine::Animator& anim) override;
    void Stop(engine::Animator& anim) override;

    float flyingTime;
    float desiredVelz;

private:
    static engine::Routine FinishFly(std::shared_ptr<FlyingCharacterAnimation> self, engine::Animator* anim);
    void UpdateAnimatorFloat(engine::Animator& anim, float deltaTime) const;
};

}  // namespace Kestrune
