#pragma once

#include "battle/IBattleEntityData.h"

namespace Kestrune {

// The data a combatant holds until it is given its real data: level 1 numbers and the claw alone.
// It has no body of its own.
class BattleEntityData : public IBattleEntityData {
public:
    BattleEntityData();
    BattleEntityData(Kestrune::Attributes attributes, Kestrune::AbilitySet abilitySet)
        : attributes_(attributes), abilitySet_(std::move(abilitySet)) {}

    const Kestrune::AbilitySet& AbilitySet() const override { return abilitySet_; }
    Kestrune::AbilitySet& AbilitySet() override { return abilitySet_; }
    const Kestrune::Attributes& Attributes() const override { return attributes_; }
    Kestrune::Attributes& Attributes() override { return attributes_; }

    // Not supported: logs "SpawnBattleEntity is not implemented for BattleEntityData" and returns null.
    BattleEntityController* SpawnBattleEntity(const engine::Vector3& position,
                                              const engine::Quaternion& rotation) override;

private:
    Kestrune::Attributes attributes_;
    Kestrune::AbilitySet abilitySet_;
};

}  // namespace Kestrune
