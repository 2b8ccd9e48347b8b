#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/navigation/NavMeshAreas.h"

namespace engine {

// What a navigation mesh is built from: a triangle soup of walkable ground and solid shapes
// (each triangle with its navigation area), volumes cut out of it, volumes kept as separate
// polygons so they can be closed and opened later (blockades), and jump links.
struct NavMeshSource {
    struct Volume {
        std::string name;
        std::vector<Vector2> outline;  // convex, x and z
        float bottom = 0;
        float top = 0;
    };
    struct Link {
        std::string name;
        Vector3 start;
        Vector3 end;
        float radius = 1;
        bool bidirectional = true;
        int area = NavMeshAreas::kWalkable;  // the agents whose mask holds it may cross
    };

    std::vector<Vector3> vertices;
    std::vector<int> triangles;      // three vertex indices each
    std::vector<int> triangleAreas;  // NavMeshAreas number per triangle
    std::vector<Volume> obstacles;
    std::vector<Volume> blockades;
    std::vector<Link> links;

    void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, int area) {
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        triangleAreas.insert(triangleAreas.end(), {area, area});
    }
};

}  // namespace engine
