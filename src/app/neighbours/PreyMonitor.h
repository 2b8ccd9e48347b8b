#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace Kestrune {

class AnimalPrey;

// Stand-in for the open world's creature overlays: raises PreyTargeted when a creature's overlay is tapped.
class PreyMonitor : public engine::Component {
public:
    void ShowOverlays() {
        overlaysHidden = false;
        ++showOverlaysCalls;
    }

    engine::Event<AnimalPrey&> PreyTargeted;
    bool overlaysHidden = false;
    int showOverlaysCalls = 0;
};

}  // namespace Kestrune
