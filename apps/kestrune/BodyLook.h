#pragma once

namespace kestrune_app {

class FrontEnd;

// Reads the kinds' looks (a missing or broken asset stops the start) and adds the `look` section that
// lists the wolf bodies in the scene.
bool InstallWolfLooks(FrontEnd& frontEnd);
void AddBodyLook(FrontEnd& frontEnd);

}  // namespace kestrune_app
