/*
 * Enters the idle-state behaviour in the engine's state behaviour registry under `NAME`.
 */
#include "battle/BattleIdleEnteredSMB.h"

#include "engine/animation/StateBehaviourRegistry.h"

namespace Kestrune {

void BattleIdleEnteredSMB::Register() {
    engine::StateBehaviourRegistry::Register<BattleIdleEnteredSMB>(NAME);
}

}  // namespace Kestrune
