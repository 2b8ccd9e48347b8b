/*
 * Checks two helpers for showing wolves: the lookup from a personality to its top and bottom
 * colours, and the spawner that lays out a row of display wolves. The colour test fills the eight
 * fields by hand and needs no scene. The spawner test builds a scene, runs one frame and then
 * inspects the bodies it finds in the engine.
 */
#include <gtest/gtest.h>

#include <set>

#include "wolves/BodyFixture.h"
#include "wolves/bodies/DisplayHorseAnimator.h"
#include "wolves/bodies/TestDisplayWolfSpawner.h"
#include "wolves/bodies/WolfCharacterAnimDataFactory.h"
#include "wolves/bodies/WolfPersonalityColours.h"

namespace {

using namespace Kestrune;

TEST(WolfPersonalityColoursTest, EachPersonalityHasItsPairAndAnythingElseBetas) {
    WolfPersonalityColours colours;
    // All eight colours differ, so a getter that mixes up two personalities, or returns a bottom
    // for a top, cannot pass by chance.
    const engine::Color tops[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    const engine::Color bottoms[] = {{0.5f, 0, 0, 1}, {0, 0.5f, 0, 1}, {0, 0, 0.5f, 1}, {0.5f, 0.5f, 0, 1}};
    colours.alphaColourTop = tops[0];
    colours.betaColourTop = tops[1];
    colours.hunterColourTop = tops[2];
    colours.omegaColourTop = tops[3];
    colours.alphaColourBottom = bottoms[0];
    colours.betaColourBottom = bottoms[1];
    colours.hunterColourBottom = bottoms[2];
    colours.omegaColourBottom = bottoms[3];
    struct Case {
        int personality;
        int colours;  // whose pair
    };
    // Values 4, -1 and 99 have no pair of their own and must fall back to pair 1, the beta
    // colours.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 1}, {-1, 1}, {99, 1}};
    for (const Case& c : cases) {
        const auto personality = static_cast<Personality>(c.personality);
        EXPECT_EQ(colours.GetTopColourForPersonality(personality), tops[c.colours]) << c.personality;
        EXPECT_EQ(colours.GetBottomColourForPersonality(personality), bottoms[c.colours]) << c.personality;
    }
}

class TestDisplayWolfSpawnerTest : public test::BodyFixture {};

TEST_F(TestDisplayWolfSpawnerTest, TenGrownWingedIdlersStandFiveApartAlongTheRightAxis) {
    Build([&] { Create("DevDisplay")->AddComponent<TestDisplayWolfSpawner>(); });
    RunFrames(1);
    std::set<int> xs;
    int bodies = 0;
    const std::size_t flyingList = WolfCharacterAnimDataFactory::GetFlyingWolfAnimationData().size();
    for (WolfBody* body : engine.FindObjectsOfType<WolfBody>()) {
        ++bodies;
        ASSERT_TRUE(body->CharData());
        EXPECT_EQ(body->CharData()->charID, TestDisplayWolfSpawner::KIND);
        EXPECT_EQ(body->CharData()->level, TestDisplayWolfSpawner::LEVEL);
        EXPECT_EQ(body->Owner().transform.Parent(), nullptr);
        const engine::Vector3 at = body->Owner().transform.Position();
        EXPECT_FLOAT_EQ(at.y, 0);
        EXPECT_FLOAT_EQ(at.z, 0);
        // Adding 0.5 before the cast rounds to the nearest whole number, so 14.9999 counts as 15.
        // Two wolves on one spot would leave the set short of ten entries.
        xs.insert(static_cast<int>(at.x + 0.5f));
        const auto* idle = body->Owner().GetComponent<DisplayHorseAnimator>();
        ASSERT_TRUE(idle);
        EXPECT_EQ(idle->weightedCharacterAnimDatas.size(), flyingList);
    }
    EXPECT_EQ(bodies, TestDisplayWolfSpawner::COUNT);
    EXPECT_EQ(xs, (std::set<int>{0, 5, 10, 15, 20, 25, 30, 35, 40, 45}));
}

}  // namespace
