#pragma once

#include <string>

#include "battle/BattleEntityController.h"

namespace Kestrune {

// A combatant that jumps to the midpoint between itself and its target for a close ability, strikes,
// and jumps back; a ranged ability is cast where it stands and ends ACTION_END_DELAY after it landed.
class BattleWolfController : public BattleEntityController {
public:
    static constexpr float wolfJumpStartNormalizedTime = 0.19f;
    static constexpr float wolfJumpLandingNormalizedTime = 0.75f;
    static constexpr float stateSpeed = 2;
    static constexpr float attackSpeedMod = 1.5f;
    static constexpr float returnSpeedMod = 2.2f;
    static constexpr float RETURN_DELAY = 0.3f;

    // The jump clip; its length is read from the animator at creation when it has the clip.
    std::string jumpClip = "Wolf_JumpAttack";
    float jumpClipLength = 1.2f;
    float stateSpeedMod = 1.5f;

    float wolfJumpStartTime() const { return wolfJumpStartTime_; }
    float wolfJumpLandingTime() const { return wolfJumpLandingTime_; }

    void OnCreate() override;
    void AbandonAction() override;

protected:
    void PrepareAction(const std::shared_ptr<ActionParams>& action) override;
    void PerformAbility() override;
    void EndAction() override;
    void PerformCastingAnimation() override;

private:
    engine::Routine MoveToCastingPosition(engine::Vector3 point);
    engine::Routine ReturnToOriginalPosition();
    void StartReturnToOriginalPosition();
    // Slides there in that time and then runs `arrived`; without a movement it is there at once.
    void MoveThen(const engine::Vector3& point, float seconds, void (BattleWolfController::*arrived)());

    float wolfJumpStartTime_ = 0;
    float wolfJumpLandingTime_ = 0;
    engine::Connection arrival_;
    engine::Connection returnOnComplete_;
    engine::RoutineHandle jump_;
};

}  // namespace Kestrune
