#pragma once

namespace Kestrune {

// One change of a supply: the amounts after and before it, and whether counters should animate it.
struct SupplyEventArgs {
    int Amount = 0;
    int PreviousAmount = 0;
    bool updateLabels = true;
};

}  // namespace Kestrune
