#pragma once

#include "engine/Component.h"

namespace Kestrune {

// Marks an object drawn facing the camera; the marker does nothing itself.
class BillBoard : public engine::Component {};

}  // namespace Kestrune
