#pragma once

namespace kestrune_app {

class FrontEnd;

// The name labels over the wolves in `look`: whose wolf each hangs over, its text, its stars and
// whether it shows.
void AddLabelLook(FrontEnd& frontEnd);

}  // namespace kestrune_app
