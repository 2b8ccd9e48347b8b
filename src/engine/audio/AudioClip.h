#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound asset: its name and its length in seconds. Clips are shared and never change once loaded.
struct AudioClip {
    std::string name;
    float length = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
