#pragma once

#include "engine/Component.h"

namespace Kestrune {

// Stand-in for the open world's area locks: counts the refreshes asked for.
class AreaUnlockController : public engine::Component {
public:
    void RefreshTrueAreaStates() { ++refreshCount; }

    int refreshCount = 0;
};

}  // namespace Kestrune
