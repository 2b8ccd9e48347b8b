#pragma once

#include "engine/Component.h"

namespace Kestrune {

// Marks the hunt's card object; it has nothing to do of its own.
class HuntCardController : public engine::Component {};

}  // namespace Kestrune
