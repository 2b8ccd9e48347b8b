#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace Kestrune {

// What the front end shows of the wolf bodies in the scene, one line each:
// "wolf Gray Wolf (kind 0) | level 30 | Alpha | plays Idle".
std::vector<std::string> WolfBodyStatusLines(const engine::Engine& engine);

}  // namespace Kestrune
