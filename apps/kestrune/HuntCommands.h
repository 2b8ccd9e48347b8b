#pragma once

namespace kestrune_app {

class FrontEnd;

// `look` shows a run at a target and a chase (the target, its distance, the allowed distance, the
// successes and the final event), and the end of every hunt is told as it happens.
void InstallHunt(FrontEnd& frontEnd);

}  // namespace kestrune_app
