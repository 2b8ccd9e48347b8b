#pragma once

namespace kestrune_app {

class FrontEnd;

// The quest log's lines of `look`: the tab it shows, how to reach the other, and the floating
// reward of a claim while it fades.
void InstallQuests(FrontEnd& frontEnd);

}  // namespace kestrune_app
