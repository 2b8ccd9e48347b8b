#pragma once

#include <array>

#include "battle/BattleAbility.h"

namespace Kestrune {

class IBattleCombatant;

// The flanking attack: the leader howls, then it and some of its side each strike the targets with a
// claw; the group action ends when the leader's own blow lands.
class LeaderAbility : public BattleAbility {
public:
    using BattleAbility::BattleAbility;

    // Allies that join the leader, by ability level.
    static constexpr std::array<int, 3> NUM_OF_ALLIES{1, 1, 2};

    void Execute(const std::shared_ptr<ActionParams>& action) override;
    void SpawnEffect() override;

private:
    void AttackTarget();
    void ReplaceActionParams();

    engine::Connection ownBlow_;
};

}  // namespace Kestrune
