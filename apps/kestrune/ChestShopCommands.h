#pragma once

namespace kestrune_app {

class FrontEnd;

// The chest shop's line of `look` while its tab shows: each panel's chest model, display wolf, price
// whether its buy button takes a press, and the panel
// scrolled into view.
void InstallChestShop(FrontEnd& frontEnd);

}  // namespace kestrune_app
