#pragma once

// The look-at camera stands below the hunt and the battle, which both drive it.
#include "core/StationaryLookAtCamera.h"
