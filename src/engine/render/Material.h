#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Math.h"

namespace engine {

// What a renderer draws with. Headless: nothing is drawn, but the draw order and the named shader
// values are kept, so the components that set them can be read back. Objects with a higher render
// queue are drawn later (3000 and up is the transparent range). A value never set reads as zero.
struct Material {
    static constexpr int DEFAULT_RENDER_QUEUE = 2000;

    Material() = default;
    Material(std::string materialName, int queue = DEFAULT_RENDER_QUEUE)
        : name(std::move(materialName)), renderQueue(queue) {}

    std::string name;
    int renderQueue = DEFAULT_RENDER_QUEUE;

    void SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }
    void SetInt(std::string_view property, int value) { ints_[std::string(property)] = value; }
    void SetVector(std::string_view property, const Vector4& value) {
        vectors_[std::string(property)] = value;
    }
    float GetFloat(std::string_view property) const { return Find(floats_, property, 0.0f); }
    int GetInt(std::string_view property) const { return Find(ints_, property, 0); }
    Vector4 GetVector(std::string_view property) const { return Find(vectors_, property, Vector4(0)); }
    bool HasProperty(std::string_view property) const {
        return floats_.contains(property) || ints_.contains(property) || vectors_.contains(property);
    }

private:
    template <class Map, class Value>
    static Value Find(const Map& map, std::string_view key, Value fallback) {
        const auto it = map.find(key);
        return it == map.end() ? fallback : it->second;
    }

    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, Vector4, std::less<>> vectors_;
};

}  // namespace engine
