#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// Stand-in for the world subsystem's range limiter of an overlay: it only holds the wolf the range is
// measured from; the real one hides the overlay beyond its range while enabled.
class DisableOutsideRange : public engine::Component {
public:
    engine::Ref<engine::GameObject> POVHorseTransform;
};

}  // namespace Kestrune
