#pragma once

#include "engine/Log.h"

namespace Kestrune {

// Stand-in for the store subsystem's rate-us panel: only the link to the game's store page, which
// this machine cannot open, so it is logged.
class RateUsPanel {
public:
    static void OpenRateLink() { engine::Log::Info("Rate us: the game's store page was asked for"); }
};

}  // namespace Kestrune
