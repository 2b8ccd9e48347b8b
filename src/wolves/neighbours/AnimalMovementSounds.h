#pragma once

#include "engine/Component.h"

namespace Kestrune {

// Stand-in for the open world's footstep sounds; display wolves switch it off.
class AnimalMovementSounds : public engine::Component {};

}  // namespace Kestrune
