#pragma once

#include "progression/chests/Prize.h"

namespace Kestrune {

// The won prizes of an opened container, copied so the container may empty its own list.
struct ContainerOpenedArgs {
    explicit ContainerOpenedArgs(PrizeList won) : prizes(std::move(won)) {}
    PrizeList prizes;
};

}  // namespace Kestrune
