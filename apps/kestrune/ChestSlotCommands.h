#pragma once

namespace kestrune_app {

class FrontEnd;

// The chest slots' line of `look`: each slot's chest, whether it waits or can be opened, its
// countdown and its skip price.
void InstallChestSlots(FrontEnd& frontEnd);

}  // namespace kestrune_app
