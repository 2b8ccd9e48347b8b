#pragma once

#include "engine/Component.h"

namespace Kestrune {

// Stand-in for the open world's creature spawning: keeps whether creatures are out.
class AreaPreyActivityController : public engine::Component {
public:
    void TogglePreyActivity(bool toggle) { preyActive = toggle; }

    bool preyActive = false;
};

}  // namespace Kestrune
