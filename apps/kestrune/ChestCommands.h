#pragma once

namespace kestrune_app {

class FrontEnd;

// The chest assets (a broken one stops the start), `chest open KIND` and `chest contents KIND`, and the
// chest lines of `look`: the opening show card by card, and the pages of the contents viewer.
void InstallChests(FrontEnd& frontEnd);

}  // namespace kestrune_app
