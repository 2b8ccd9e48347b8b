#pragma once

#include "engine/Component.h"

namespace Kestrune {

// Editor marker kept on a few panels; the walks do not read it.
class ParentIgnoreToggler : public engine::Component {};

}  // namespace Kestrune
