#pragma once

#include <string>

namespace engine {

// What a renderer draws with. Only the draw order is kept: objects with a higher render queue are
// drawn later (3000 and up is the transparent range).
struct Material {
    static constexpr int DEFAULT_RENDER_QUEUE = 2000;

    std::string name;
    int renderQueue = DEFAULT_RENDER_QUEUE;
};

}  // namespace engine
