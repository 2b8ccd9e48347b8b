#pragma once

#include "app/neighbours/CountingState.h"

namespace Kestrune {

// Stand-in for the battle subsystem's Battle state.
class BattleState : public CountingState {};

}  // namespace Kestrune
