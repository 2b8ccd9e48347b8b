/*
 * Checks terrain normals on a 3 by 3 height grid, from the state without samples through refused
 * input to interpolation and clamping. Positions are given as fractions of the terrain's size,
 * from 0 to 1.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/physics/Terrain.h"

namespace {

using engine::Vector3;

class TerrainTest : public test::EngineFixture {
protected:
    engine::Terrain* terrain = Create("Terrain")->AddComponent<engine::Terrain>();
    static float Gap(const Vector3& a, const Vector3& b) { return glm::distance(a, b); }
};

TEST_F(TerrainTest, NormalsAreInterpolatedBetweenTheSamplesAndHeldAtTheEdges) {
    EXPECT_LT(Gap(terrain->GetInterpolatedNormal(0.5f, 0.5f), Vector3(0, 1, 0)), 1e-6f) << "no samples";
    // A resolution of 3 needs 9 heights, and 1 is too small even with its single height. A refusal
    // leaves the resolution at 0.
    EXPECT_FALSE(terrain->SetHeights(3, {0, 0, 0}));
    EXPECT_FALSE(terrain->SetHeights(1, {0}));
    EXPECT_EQ(terrain->Resolution(), 0);

    // Flat along its first half in x, then rising one unit per unit.
    terrain->size = Vector3(2, 1, 2);
    // Heights run along x first: each row is 0, 0, 1, with samples one unit apart.
    ASSERT_TRUE(terrain->SetHeights(3, {0, 0, 1, 0, 0, 1, 0, 0, 1}));
    const Vector3 flat(0, 1, 0);
    const Vector3 steep = glm::normalize(Vector3(-1, 1, 0));
    const Vector3 middle = glm::normalize(Vector3(-0.5f, 1, 0));  // the central difference at x = 1
    EXPECT_LT(Gap(terrain->GetInterpolatedNormal(0, 0.5f), flat), 1e-5f);
    EXPECT_LT(Gap(terrain->GetInterpolatedNormal(0.5f, 0.5f), middle), 1e-5f);
    EXPECT_LT(Gap(terrain->GetInterpolatedNormal(1, 0.2f), steep), 1e-5f);
    EXPECT_LT(Gap(terrain->GetInterpolatedNormal(7, -3), steep), 1e-5f) << "held to the edge";
    // 0.75 lies halfway between the last two samples. The normals are blended and normalised
    // again, which differs from the normal of the averaged slope.
    const Vector3 between = terrain->GetInterpolatedNormal(0.75f, 0.5f);
    EXPECT_LT(Gap(between, glm::normalize(glm::mix(middle, steep, 0.5f))), 1e-5f);
}

}  // namespace
