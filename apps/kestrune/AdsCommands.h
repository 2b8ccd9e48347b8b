#pragma once

namespace kestrune_app {

class FrontEnd;

// The outside services of this machine: remote configuration from --remote-config, the sandbox ad
// network, and the two analytics services writing JSON lines in the save directory; the commands `ads`
// and `analytics`, and what look tells of the watch-ad buttons. Installed before the boot.
void InstallOutsideServices(FrontEnd& frontEnd);

}  // namespace kestrune_app
