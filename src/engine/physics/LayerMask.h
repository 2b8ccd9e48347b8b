#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The project's layer table: 32 layers by number, some named. The engine names the usual
// built-in layers; the game names its own at start-up.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    // -1 for a name no layer carries.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; an unknown name logs a warning and adds nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a layer (or clears its name with an empty text). False and an error for a bad number.
    static bool SetLayerName(int layer, std::string name);
    static constexpr int Bit(int layer) { return layer >= 0 && layer < kLayerCount ? int(1u << layer) : 0; }
    static constexpr bool Contains(int mask, int layer) { return (mask & Bit(layer)) != 0; }
};

}  // namespace engine
