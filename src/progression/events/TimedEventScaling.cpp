/*
 * Fits an event to a player level by writing into the event itself. ScaleEventTasks picks a target
 * for each task and multiplies its points by how costly that target is against a base cost, while
 * ScalePrizes multiplies the resource prizes by the battle chest's factor. Both start from the
 * authored values on each call, so repeated calls, even at different levels, do not compound. The
 * target pickers depend just on the level and the constant tables.
 */
#include "progression/events/TimedEventScaling.h"

#include <cmath>

#include "progression/chests/PrizeScaleCurves.h"
#include "progression/events/LimitedTimeEvent.h"
#include "wolves/roster/ChestType.h"
#include "wolves/roster/DifficultyCurves.h"
#include "world/Area.h"

namespace Kestrune {

namespace {

// points × numerator / denominator: the quotient first, then the product, in single precision,
// rounded to the nearest whole number, halves to even.
int ScalePoints(int points, int numerator, int denominator) {
    // A missing rabbit cost arrives here as 0; the points then stay unscaled instead of being
    // divided by zero.
    if (denominator == 0) return points;
    const float ratio = static_cast<float>(numerator) / static_cast<float>(denominator);
    // With 4 points and costs 10 over 4, the ratio is 2.5 and the result 10. With 5 points and 1
    // over 2, the product 2.5 rounds to 2.
    return static_cast<int>(std::nearbyint(static_cast<float>(points) * ratio));
}

// The event prizes grow with the level as the battle chests' resources do.
float ResourceScaleFactor(int level) {
    return PrizeScaleCurves::GetResourceScaleFactor(ChestType::BATTLE_NORMAL, level);
}

}  // namespace

void TimedEventScaling::ScaleEventTasks(LimitedTimeEvent& event, int level) {
    for (TimedEventTask& task : event.eventTasks) {
        task.scaledPointValue = task.useDefaultPointValue ? task.DefaultPointValue() : task.PointValue();
        switch (task.Type) {
            case TimedEventTaskType::BATTLE:
                // A battle gets a new animal but keeps its base points.
                task.animalToFight = GetScaledBattle(level);
                break;
            case TimedEventTaskType::HUNT: {
                task.preyToHunt = GetScaledHunt(level);
                // Prey without a known cost counts as 0, which brings the task's points to 0 as
                // long as the rabbit has a cost.
                const int cost = DifficultyCurves::GetEnergyCostToHunt(task.preyToHunt).value_or(0);
                const int rabbit = DifficultyCurves::GetEnergyCostToHunt(PreyType::Rabbit).value_or(0);
                task.scaledPointValue = ScalePoints(task.scaledPointValue, cost, rabbit);
                break;
            }
            case TimedEventTaskType::BREED:
                task.levelOfWolfToBreed = GetScaledBreed(level);
                // The table's entry at index 1 is the base: if the level's cost is three times
                // that entry, 30 points become 90.
                task.scaledPointValue =
                    ScalePoints(task.scaledPointValue,
                                DifficultyCurves::At(DifficultyCurves::BreedCostAtPlayerLevel, level),
                                DifficultyCurves::BreedCostAtPlayerLevel[1]);
                break;
            case TimedEventTaskType::EVOLVE:
                task.levelToEvolveTo = GetScaledEvolve(level);
                task.scaledPointValue =
                    ScalePoints(task.scaledPointValue,
                                DifficultyCurves::At(DifficultyCurves::EvolveCostAtPlayerLevel, level),
                                DifficultyCurves::EvolveCostAtPlayerLevel[1]);
                break;
            case TimedEventTaskType::NULL_TASK:
                break;
        }
    }
}

void TimedEventScaling::ScalePrizes(LimitedTimeEvent& event, int level) {
    const float factor = ResourceScaleFactor(level);
    for (TimedEventPrize& prize : event.eventPrizes) {
        // Wolves, gems and ability cards keep this authored amount, as the switch has no case for
        // them.
        prize.ScaledQuantity = prize.quantity;
        switch (prize.type) {
            case TimedEventPrizeType::GOLD:
            case TimedEventPrizeType::FOOD:
            case TimedEventPrizeType::BREEDING_ORBS:
            case TimedEventPrizeType::EVOLVE_ORBS:
                // A quantity of 25 at a factor of 1.5 gives 37.5, which rounds to 38.
                prize.ScaledQuantity =
                    static_cast<int>(std::nearbyint(static_cast<float>(prize.quantity) * factor));
                break;
            default:
                break;
        }
    }
}

// Takes the row with the highest requirement the level meets, leaving out Home: with requirements
// 1, 5 and 9, level 7 picks 5. On a tie the earlier row wins, because the comparison is strict. A
// requirement of 0 or less is not chosen, and with no match the answer is Bull.
AnimalType TimedEventScaling::GetScaledBattle(int level) {
    const AreaRow* choice = nullptr;
    int choiceLevel = 0;
    for (const AreaRow& row : Area::AREA_TABLE) {
        if (row.area == EnvironmentArea::Home) continue;
        if (row.levelRequirement <= level && row.levelRequirement > choiceLevel) {
            choice = &row;
            choiceLevel = row.levelRequirement;
        }
    }
    return choice ? choice->animal : AnimalType::Bull;
}

// Picks as GetScaledBattle does, except that Home's row takes part.
PreyType TimedEventScaling::GetScaledHunt(int level) {
    const AreaRow* choice = nullptr;
    int choiceLevel = 0;
    for (const AreaRow& row : Area::AREA_TABLE) {
        if (row.levelRequirement <= level && row.levelRequirement > choiceLevel) {
            choice = &row;
            choiceLevel = row.levelRequirement;
        }
    }
    return choice ? choice->prey : PreyType::Rabbit;
}

// The answer is the index of the last threshold reached: level 7 gives 0, level 8 gives 1 and
// level 24 gives 3. The thresholds must stay in ascending order, since a later match overwrites an
// earlier one.
int TimedEventScaling::GetScaledBreed(int level) {
    int stage = 0;
    for (std::size_t i = 0; i < PLAYER_LEVELS_FOR_BREED_LEVELS.size(); ++i)
        if (level >= PLAYER_LEVELS_FOR_BREED_LEVELS[i]) stage = static_cast<int>(i);
    return stage;
}

// Like GetScaledBreed but counted from 1: level 9 gives 1, level 10 gives 2 and level 20 gives 3.
int TimedEventScaling::GetScaledEvolve(int level) {
    int stage = 0;
    for (std::size_t i = 0; i < PLAYER_LEVELS_FOR_EVOLVE_LEVELS.size(); ++i)
        if (level >= PLAYER_LEVELS_FOR_EVOLVE_LEVELS[i]) stage = static_cast<int>(i);
    return stage + 1;
}

}  // namespace Kestrune
