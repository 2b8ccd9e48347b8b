/*
 * Pins the rules that fit tasks and prizes to the player's level. One test checks the four target
 * functions against a table of levels; the other scales a whole event repeatedly and compares
 * points, amounts and targets. Scaling writes its results into separate fields and leaves the
 * authored ones alone, which is what allows an event to be scaled again. No fixture is needed,
 * because the functions take the level as an argument.
 */
#include <gtest/gtest.h>

#include <string>

#include "progression/events/LimitedTimeEvent.h"
#include "progression/events/TimedEventFixture.h"
#include "progression/events/TimedEventScaling.h"

namespace Kestrune {
namespace {

using Type = TimedEventTaskType;
using PrizeType = TimedEventPrizeType;
using test::Prize;
using test::Task;

// The rows sit around the steps. Between levels 7 and 8 the battle, the prey and the breed level
// change together, while the evolve level changes only between 9 and 10. Level 0 gives the same
// targets as level 1.
TEST(TimedEventScalingTest, TargetsFollowThePlayerLevel) {
    struct Case {
        int level;
        AnimalType battle;
        PreyType hunt;
        int breed;
        int evolve;
    };
    const Case cases[] = {
        {0, AnimalType::Bull, PreyType::Rabbit, 0, 1},
        {1, AnimalType::Bull, PreyType::Rabbit, 0, 1},
        {2, AnimalType::Bull, PreyType::Rabbit, 0, 1},
        {4, AnimalType::GrisslyBear, PreyType::Rabbit, 0, 1},
        {7, AnimalType::GrisslyBear, PreyType::Rabbit, 0, 1},
        {8, AnimalType::DoomshroudWolf, PreyType::Sheep, 1, 1},
        {9, AnimalType::DoomshroudWolf, PreyType::Sheep, 1, 1},
        {10, AnimalType::DoomshroudWolf, PreyType::Sheep, 1, 2},
        {16, AnimalType::Jaguar, PreyType::Sheep, 2, 2},
        {20, AnimalType::PolarBear, PreyType::Gazelle, 2, 3},
        {24, AnimalType::Crocodile, PreyType::Gazelle, 3, 3},
        {28, AnimalType::ArcticWolf, PreyType::Giraffe, 3, 3},
        {33, AnimalType::Tiger, PreyType::Giraffe, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(TimedEventScaling::GetScaledBattle(c.level), c.battle);
        EXPECT_EQ(TimedEventScaling::GetScaledHunt(c.level), c.hunt);
        EXPECT_EQ(TimedEventScaling::GetScaledBreed(c.level), c.breed);
        EXPECT_EQ(TimedEventScaling::GetScaledEvolve(c.level), c.evolve);
    }
}

TEST(TimedEventScalingTest, TaskPointsAndResourcePrizesScaleFromWhatWasAuthored) {
    struct Case {
        // The order goes down from 28 to 1 on purpose for the reused event: scaling from an
        // earlier result would leave 250 gold at level 1, where 100 is expected.
        int level;
        // A hunt's own value is scaled like the default: at level 28 the default 4 becomes 8 and
        // an authored 10 becomes 20.
        int hunt, huntOf10;                     // × the prey's energy / the rabbit's 20
        // At level 8 the cost is 13, giving 30 × 13 / 10 = 39 for breeding and 50 × 13 / 10 = 65
        // for evolving.
        int breed, evolve;                      // 30 and 50 × the level's cost / the first level's 10
        // At level 8 the factor is 1.5: 5 breeding orbs give 7.5, which rounds to 8, and 3 evolve
        // orbs give 4.5, which rounds to 4. Rounding halves upward would give 5 for the latter.
        int gold, food, breedOrbs, evolveOrbs;  // × the battle chests' resource factor, halves to even
    };
    const Case cases[] = {
        {28, 8, 20, 84, 140, 250, 75, 12, 8},
        {1, 4, 10, 30, 50, 100, 30, 5, 3},
        {8, 5, 12, 39, 65, 150, 45, 8, 4},
        {40, 8, 20, 90, 150, 250, 75, 12, 8},  // past the top: the top level's costs and factor
    };
    // One event scaled level after level: each scaling starts again from the authored values.
    LimitedTimeEvent event;
    event.eventTasks = {Task(Type::HUNT),   Task(Type::HUNT, 10),  Task(Type::BREED),
                        Task(Type::EVOLVE), Task(Type::BATTLE, 7), Task(Type::NULL_TASK)};
    // The fractions play no part in scaling; only the type and the quantity decide the result.
    event.eventPrizes = {Prize(PrizeType::GOLD, 0.2f, 100), Prize(PrizeType::FOOD, 0.4f, 30),
                         Prize(PrizeType::BREEDING_ORBS, 0.6f, 5), Prize(PrizeType::EVOLVE_ORBS, 0.8f, 3),
                         Prize(PrizeType::GEMS, 1.0f, 100)};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        TimedEventScaling::ScaleEventTasks(event, c.level);
        TimedEventScaling::ScalePrizes(event, c.level);
        const auto& tasks = event.eventTasks;
        EXPECT_EQ(tasks[0].scaledPointValue, c.hunt);
        EXPECT_EQ(tasks[1].scaledPointValue, c.huntOf10);
        EXPECT_EQ(tasks[2].scaledPointValue, c.breed);
        EXPECT_EQ(tasks[3].scaledPointValue, c.evolve);
        EXPECT_EQ(tasks[4].scaledPointValue, 7);  // a battle is worth what was authored at every level
        EXPECT_EQ(tasks[5].scaledPointValue, 0);
        // Scaling also sets what each task asks for, so the points and the target belong to the
        // same level.
        EXPECT_EQ(tasks[0].preyToHunt, TimedEventScaling::GetScaledHunt(c.level));
        EXPECT_EQ(tasks[2].levelOfWolfToBreed, TimedEventScaling::GetScaledBreed(c.level));
        EXPECT_EQ(tasks[3].levelToEvolveTo, TimedEventScaling::GetScaledEvolve(c.level));
        EXPECT_EQ(tasks[4].animalToFight, TimedEventScaling::GetScaledBattle(c.level));
        const auto& prizes = event.eventPrizes;
        EXPECT_EQ(prizes[0].ScaledQuantity, c.gold);
        EXPECT_EQ(prizes[1].ScaledQuantity, c.food);
        EXPECT_EQ(prizes[2].ScaledQuantity, c.breedOrbs);
        EXPECT_EQ(prizes[3].ScaledQuantity, c.evolveOrbs);
        EXPECT_EQ(prizes[4].ScaledQuantity, 100);  // gems never scale
        // The authored amount must survive, since the next scaling starts from it.
        EXPECT_EQ(prizes[0].quantity, 100);
    }
}

}  // namespace
}  // namespace Kestrune
