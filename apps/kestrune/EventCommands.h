#pragma once

namespace kestrune_app {

class FrontEnd;

// The limited-time event chain (a broken asset stops the start) and its lines in `look`: the event,
// its state, points and time left, its tasks and its prizes.
void InstallEvents(FrontEnd& frontEnd);

}  // namespace kestrune_app
