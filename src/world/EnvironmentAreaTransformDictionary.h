#pragma once

#include <map>

#include "abilities/EnvironmentArea.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Kestrune {

// Area to scene node, as authored; an area may be missing, or its node gone.
using EnvironmentAreaTransformDictionary = std::map<EnvironmentArea, engine::Ref<engine::GameObject>>;

}  // namespace Kestrune
