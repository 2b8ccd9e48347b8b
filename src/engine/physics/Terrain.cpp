/*
 * Stores a square grid of height samples and derives smooth ground normals from it. A query turns
 * fractions of width and depth into a grid cell, works out a normal at each of the cell's four
 * corners and blends them. The slopes divide by the sample spacing, so the query first makes sure
 * there are two samples a side and a positive width and depth.
 */
#include "engine/physics/Terrain.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Terrain::SetHeights(int resolution, std::vector<float> heights) {
    if (resolution < 2 || heights.size() != static_cast<std::size_t>(resolution) * resolution) return false;
    resolution_ = resolution;
    heights_ = std::move(heights);
    return true;
}

float Terrain::Height(int i, int j) const {
    i = std::clamp(i, 0, resolution_ - 1);
    j = std::clamp(j, 0, resolution_ - 1);
    return heights_[static_cast<std::size_t>(j) * resolution_ + i] * size.y;
}

// Central differences inside, one-sided at the edges.
Vector3 Terrain::SampleNormal(int i, int j) const {
    const float cellX = size.x / static_cast<float>(resolution_ - 1);
    const float cellZ = size.z / static_cast<float>(resolution_ - 1);
    // An edge sample stands in for its absent neighbour, so the span is one cell there and two
    // inside; the slopes divide by the actual span.
    const int left = std::max(i - 1, 0), right = std::min(i + 1, resolution_ - 1);
    const int back = std::max(j - 1, 0), front = std::min(j + 1, resolution_ - 1);
    const float slopeX = (Height(right, j) - Height(left, j)) / (static_cast<float>(right - left) * cellX);
    const float slopeZ = (Height(i, front) - Height(i, back)) / (static_cast<float>(front - back) * cellZ);
    return glm::normalize(Vector3(-slopeX, 1, -slopeZ));
}

Vector3 Terrain::GetInterpolatedNormal(float x, float z) const {
    if (resolution_ < 2 || !(size.x > 0) || !(size.z > 0)) return Vector3(0, 1, 0);
    const float last = static_cast<float>(resolution_ - 1);
    const float fx = std::clamp(std::isfinite(x) ? x : 0.0f, 0.0f, 1.0f) * last;
    const float fz = std::clamp(std::isfinite(z) ? z : 0.0f, 0.0f, 1.0f) * last;
    // With resolution 5, x = 1 gives fx = 4; capping i at 3 keeps i + 1 on the grid and makes tx
    // 1.
    const int i = std::min(static_cast<int>(fx), resolution_ - 2);
    const int j = std::min(static_cast<int>(fz), resolution_ - 2);
    const float tx = fx - static_cast<float>(i), tz = fz - static_cast<float>(j);
    const Vector3 back = glm::mix(SampleNormal(i, j), SampleNormal(i + 1, j), tx);
    const Vector3 front = glm::mix(SampleNormal(i, j + 1), SampleNormal(i + 1, j + 1), tx);
    return glm::normalize(glm::mix(back, front, tz));
}

}  // namespace engine
