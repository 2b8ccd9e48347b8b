#pragma once

namespace kestrune_app {

class FrontEnd;

// The offers' lines in `look`: the listed offer groups with their time left, and the open offer-group
// popup with its heading, countdown, arrows and every offer of the group (name, price, price before
// the discount, the one on screen, the ones bought). Taps by path buy and page.
void InstallOffers(FrontEnd& frontEnd);

}  // namespace kestrune_app
