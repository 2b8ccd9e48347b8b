#pragma once

#include <string>
#include <vector>

namespace engine {

class Engine;

// What the front end shows of animation and effects: one line per active animator with a
// controller ("animator NAME: STATE 0.42", the state's normalized time) and one per playing
// particle system ("particles NAME: 1.20 of 3.00 s", or "particles NAME: 1.20 s looping").
std::vector<std::string> AnimationStatusLines(const Engine& engine);

}  // namespace engine
