#pragma once

namespace kestrune_app {

class FrontEnd;

// Quick-time events in the front end: the assets of assets/qte (a fault stops the start), what
// `look` shows of a running event, the pointer commands `press X Y` and `release`, and
// `quicktime PREY` (`quicktime stop`), which plays a prey's hunt list on the main scene's handler.
void InstallQuickTime(FrontEnd& frontEnd);

}  // namespace kestrune_app
