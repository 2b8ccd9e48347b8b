#pragma once

#include "engine/Component.h"

namespace Kestrune {

// Marks a child that the show and hide walks treat as a container of its own: its children are
// walked too.
class DigDeeper : public engine::Component {};

}  // namespace Kestrune
