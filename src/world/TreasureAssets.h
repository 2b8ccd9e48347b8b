#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "world/CollectableType.h"

namespace Kestrune {

// The treasures of the main view as the world's editor laid them out: how many make a set, the
// treasure templates the odds pick from (in order) with the kind each carries, the pick-up effect and
// sound, and the spawn points. Read and checked once; a bad file is logged naming the field.
struct TreasureAssets {
    static constexpr std::string_view FILE_NAME = "world/treasures.json";

    struct Template {
        std::string name;
        CollectableType type = CollectableType::HORSESHOE;
    };
    struct Point {
        std::string name;
        engine::Vector3 position{0};
        float facing = 0;
    };

    int collectablesPerGroup = 0;
    std::vector<Template> collectables;
    std::string collectParticle;
    std::string collectSound;
    float triggerSize = 1;
    std::vector<Point> spawnPoints;

    // None (logged) for a missing or malformed file.
    static std::optional<TreasureAssets> Load(const std::filesystem::path& file);
    static std::optional<TreasureAssets> Parse(const nlohmann::json& json, const std::string& origin);
    // The shipped file, read on first use; none when it is bad.
    static const TreasureAssets* Main();
};

}  // namespace Kestrune
