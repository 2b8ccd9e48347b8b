#pragma once

namespace kestrune_app {

class FrontEnd;

// `look` shows a battle: its stage, whose turn it is, and both sides with health, shield, poison and
// attack timers. In developer mode `battle ANIMAL` starts a world battle against that animal as a
// tap on it in the world would.
void InstallBattle(FrontEnd& frontEnd);

}  // namespace kestrune_app
