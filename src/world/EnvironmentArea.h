#pragma once

// The area enum stands with the shared enums below the world, so the battle's hand-over record can
// name an arena's area too.
#include "abilities/EnvironmentArea.h"
