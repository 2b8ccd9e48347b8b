#pragma once

#include <filesystem>
#include <string_view>

#include "engine/Math.h"
#include "engine/particles/ParticleEffectTemplate.h"

namespace engine {

class GameObject;
class ParticleSystem;

// Effect templates by name, read from `<directory>/<name>.json` on first use, and the builders
// that turn them into objects: a root object named after the effect with its ParticleSystem, and
// one child object per child effect. A missing or malformed template logs an error naming the
// file (and the field) and yields null; callers handle null.
class ParticleEffectLibrary {
public:
    static const ParticleEffectTemplate* Find(std::string_view name);
    // Templates made by code; replaces one of the same name.
    static void Register(ParticleEffectTemplate effect);
    // Defaults to the source tree's assets/particles. Forgets every loaded template.
    static void SetDirectory(std::filesystem::path directory);
    static const std::filesystem::path& Directory();
    static void Clear();

    // Builds the template as one batch under `parent` (local position zero), or at the root.
    static GameObject* Instantiate(const ParticleEffectTemplate& effect, GameObject* parent = nullptr);
    // By name at a world point, under `parent` when given.
    static GameObject* Spawn(std::string_view name, const Vector3& worldPosition,
                             GameObject* parent = nullptr);
    // By name pinned to `parent` at its origin.
    static GameObject* SpawnUnder(std::string_view name, GameObject& parent);
};

}  // namespace engine
