#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "engine/Math.h"

namespace engine {
namespace {

bool SameBits(const Quaternion& a, const Quaternion& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct TurnCase {
    const char* name;
    Quaternion from;
    Quaternion to;
};

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.name;
}

class SlerpPathTest : public ::testing::TestWithParam<TurnCase> {};

// A turn sampled along its path lands where the one-off slerp lands, to the bit, at every step and
// past both ends.
TEST_P(SlerpPathTest, EverySampleIsTheSlerpOfTheSameTime) {
    const TurnCase& turn = GetParam();
    const math::SlerpPath path(turn.from, turn.to);
    for (float t : {-0.5f, 0.0f, 1e-4f, 0.1f, 1.0f / 3, 0.5f, 0.77f, 0.999f, 1.0f, 2.0f}) {
        const Quaternion expected = math::Slerp(turn.from, turn.to, t);
        const Quaternion got = path.At(t);
        EXPECT_TRUE(SameBits(got, expected))
            << "t " << t << ": " << got.w << " " << got.y << " vs " << expected.w << " " << expected.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Turns, SlerpPathTest,
    ::testing::Values(TurnCase{"QuarterTurn", math::Identity(), math::Euler({0, 90, 0})},
                      TurnCase{"HalfTurn", math::Euler({0, 10, 0}), math::Euler({0, 190, 0})},
                      // A negative dot product: the path takes the short way round.
                      TurnCase{"ShortWayRound", math::Euler({0, 170, 0}), -math::Euler({0, -170, 0})},
                      // Too close to measure an angle: the components are mixed.
                      TurnCase{"AlmostTheSame", math::Euler({0, 30, 0}), math::Euler({0, 30.001f, 0})},
                      TurnCase{"Tilted", math::Euler({20, 45, -10}), math::Euler({-35, 200, 15})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
