#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A height field over a rectangle of the world, from its object's position along +x and +z. Heights
// are samples from 0 to 1 of `size.y`, on a square grid, row by row along z. What rays hit is the
// object's collider; the terrain gives the shape of the ground for its normals.
class Terrain : public Component {
public:
    Vector3 size{100, 10, 100};  // width (x), height of a sample of 1 (y), depth (z)

    // `heights` holds resolution × resolution samples; false, and nothing changes, when it does not
    // or the resolution is below 2.
    bool SetHeights(int resolution, std::vector<float> heights);
    int Resolution() const { return resolution_; }

    // The surface normal at a point given as fractions (0 to 1) of the terrain's width and depth,
    // interpolated between the normals at the samples; fractions outside are held to the edge.
    // Straight up for a terrain without samples.
    Vector3 GetInterpolatedNormal(float x, float z) const;

private:
    float Height(int i, int j) const;
    Vector3 SampleNormal(int i, int j) const;

    int resolution_ = 0;
    std::vector<float> heights_;
};

}  // namespace engine
