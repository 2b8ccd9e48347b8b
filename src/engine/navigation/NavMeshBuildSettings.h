#pragma once

namespace engine {

// How finely the ground is sampled and the agent the mesh is built for.
struct NavMeshBuildSettings {
    float cellSize = 0.3f;
    float cellHeight = 0.2f;
    float agentHeight = 2.0f;
    float agentRadius = 0.5f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    float maxEdgeLength = 12.0f;
    float maxSimplificationError = 1.3f;
    float minRegionSize = 8.0f;     // cells across
    float mergeRegionSize = 20.0f;  // cells across
};

}  // namespace engine
