#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/navigation/NavMeshSource.h"

namespace engine {

// The walkable world of a scene as an editor authors it (assets/world/*.json): named areas with
// their ground, named points and regions; raised rocks; obstacles and border walls; blockades
// that close the way into an area; jump links; the player's spawn points. Every shape is a box
// standing on the ground: a centre and size in x and z, a turn about the vertical in degrees and
// a height.
struct WorldGeometry {
    struct Point {
        std::string name;
        Vector3 position{0, 0, 0};
        float facing = 0;  // degrees about the vertical, 0 looking along +z
    };
    struct Region {
        std::string name;
        Vector2 min{0, 0};  // x, z
        Vector2 max{0, 0};
    };
    struct Area {
        std::string name;
        Vector2 groundMin{0, 0};
        Vector2 groundMax{0, 0};
        float height = 0;
        std::vector<Point> points;
        std::vector<Region> regions;

        const Point* FindPoint(std::string_view pointName) const;
        const Region* FindRegion(std::string_view regionName) const;
    };
    struct Ground {
        std::string name;
        std::string area;
        Vector2 min{0, 0};
        Vector2 max{0, 0};
        float height = 0;
        int navArea = 0;  // NavMeshAreas number
    };
    struct Box {
        std::string name;
        std::string area;
        Vector2 center{0, 0};
        Vector2 size{1, 1};
        float rotation = 0;
        float height = 1;

        std::vector<Vector2> Outline() const;  // the four corners in x and z, in turn order
    };
    struct Link {
        std::string name;
        std::string area;
        Vector3 start{0, 0, 0};
        Vector3 end{0, 0, 0};
        float radius = 1;
        bool bidirectional = true;
        int navArea = 0;  // NavMeshAreas number; walkers cross "Walkable" links
    };

    std::string name;
    std::vector<Area> areas;
    std::vector<Point> playerSpawnPoints;
    std::vector<Ground> grounds;
    std::vector<Box> rocks;      // solid and climbable only by a jump; their tops are walkable
    std::vector<Box> obstacles;  // cut out of the ground: walls, borders, boulders
    std::vector<Box> blockades;  // close the way until opened; each belongs to the area it closes
    std::vector<Link> jumpLinks;

    // None, and an error naming the file and the field, when the file is missing or malformed.
    static std::optional<WorldGeometry> Load(const std::filesystem::path& file);
    static std::optional<WorldGeometry> FromJson(const nlohmann::json& json, std::string_view origin);

    const Area* FindArea(std::string_view areaName) const;
    NavMeshSource ToNavMeshSource() const;
};

}  // namespace engine
