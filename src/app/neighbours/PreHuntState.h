#pragma once

#include "app/neighbours/CountingState.h"

namespace Kestrune {

// Stand-in for the open-world subsystem's PreHunt state (the run at the prey).
class PreHuntState : public CountingState {};

}  // namespace Kestrune
