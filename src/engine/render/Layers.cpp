/*
 * Keeps one process-wide table of layer names, indexed by layer number, which naming, lookup and
 * reset share. An empty string marks an unnamed layer, so SetName refuses empty names and
 * NameToLayer never matches one.
 */
#include "engine/render/Layers.h"

#include <array>

#include "engine/Log.h"

namespace engine {

namespace {
std::array<std::string, Layers::COUNT>& Names() {
    static std::array<std::string, Layers::COUNT> names = [] {
        std::array<std::string, Layers::COUNT> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}
}  // namespace

bool Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= COUNT || name.empty()) {
        Log::Error("Layer " + std::to_string(layer) + " cannot be named '" + name + "'");
        return false;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

std::optional<int> Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return std::nullopt;
    const auto& names = Names();
    // Names may repeat, and the lowest index wins: if layers 3 and 7 are both "Water", the result
    // is 3.
    for (int i = 0; i < COUNT; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return std::nullopt;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= COUNT) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

void Layers::Reset() {
    for (auto& name : Names()) name.clear();
    Names()[0] = "Default";
}

}  // namespace engine
