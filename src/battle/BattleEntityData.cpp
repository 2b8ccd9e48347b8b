#include "battle/BattleEntityData.h"

#include "engine/Log.h"

namespace Kestrune {

BattleEntityData::BattleEntityData() : attributes_(1), abilitySet_({}, std::nullopt, 1) {}

BattleEntityController* BattleEntityData::SpawnBattleEntity(const engine::Vector3&,
                                                            const engine::Quaternion&) {
    engine::Log::Error("SpawnBattleEntity is not implemented for BattleEntityData");
    return nullptr;
}

}  // namespace Kestrune
