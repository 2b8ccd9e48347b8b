#pragma once

namespace kestrune_app {

class FrontEnd;

// The sandbox social network and its scripted answers (`social`), the installer the settings name,
// the notification texts, the addresses opened (`links`), the screen picture (`snapshot`) and the
// feedback and social-reward lines of `look`. After the settings are loaded.
void InstallSocial(FrontEnd& frontEnd);

}  // namespace kestrune_app
