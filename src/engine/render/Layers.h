#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Names of the 32 object layers. Layer 0 is "Default"; the rest are named by the game at start-up.
class Layers {
public:
    static constexpr int COUNT = 32;

    // False (logged) for an index outside 0..31 or an empty name.
    static bool SetName(int layer, std::string name);
    // None for a name no layer carries.
    static std::optional<int> NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // Back to only "Default" (tests).
    static void Reset();
};

}  // namespace engine
