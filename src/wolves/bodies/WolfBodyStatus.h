#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace Kestrune {

class WolfBody;

// What the front end shows of the wolf bodies in the scene, one line each: an owned wolf by its name
// with its live level, "wolf Midnight (Gray Wolf, kind 0) | habitat 0 | level 5 | Beta | plays Idle",
// any other by its kind, "wolf Black King (kind 19) | display | level 30 | Hunter | plays SpawnJump".
// `placeOf` says where a body is (the layers above know the habitats); none or an empty text leaves the
// place out.
std::vector<std::string> WolfBodyStatusLines(const engine::Engine& engine,
                                             const std::function<std::string(const WolfBody&)>& placeOf = {});

}  // namespace Kestrune
