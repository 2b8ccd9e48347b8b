#pragma once

namespace kestrune_app {

class FrontEnd;

// The sandbox store (its key pair and unanswered purchases in the save directory), the commands that
// list, buy and script its outcomes, and the VIP line of `look`. After the settings are loaded.
void InstallStore(FrontEnd& frontEnd);

}  // namespace kestrune_app
