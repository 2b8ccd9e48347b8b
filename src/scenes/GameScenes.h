#pragma once

namespace engine {
class Engine;
}

namespace Kestrune {

// Registers the four scenes ("Init", "Trans", "MainScene", "Start") and the templates they use.
void RegisterScenes(engine::Engine& engine);

}  // namespace Kestrune
