#pragma once

#include "app/neighbours/CountingState.h"

namespace Kestrune {

// Stand-in for the open-world subsystem's Hunt state (the chase).
class HuntState : public CountingState {};

}  // namespace Kestrune
