#pragma once

namespace kestrune_app {

class FrontEnd;

// The exchange offers (a broken asset stops the start), the loyalty and daily-drop line of `look`,
// and `addvip N`, the console's grant of loyalty points.
void InstallRewards(FrontEnd& frontEnd);

}  // namespace kestrune_app
