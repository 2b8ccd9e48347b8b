#pragma once

namespace kestrune_app {

class FrontEnd;

// The device services the game reaches through locators: notifications kept in the save directory, the
// in-process room service, the bad-word filter. Uninstalled again at shutdown.
void InstallDeviceServices(FrontEnd& frontEnd);
// The scenes, the reset's reload of "Init", the boot from "Init" and the commands and look fields of boot.
// Term tables, clips and the language: a missing or broken table stops the start.
void InstallContent(FrontEnd& frontEnd);
void InstallBoot(FrontEnd& frontEnd);

}  // namespace kestrune_app
