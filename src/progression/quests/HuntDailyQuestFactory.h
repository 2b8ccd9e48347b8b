#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "abilities/PreyType.h"

namespace Kestrune {

class DailyQuestDef;
class HuntQuest;

// The daily hunt quests: sized from the quest's share of the day's feeds, the prey saved under
// "DailyHuntQuest" + index + "AnimalToHunt" (second store).
class HuntDailyQuestFactory {
public:
    HuntDailyQuestFactory() = delete;

    static constexpr std::string_view HUNT_QUEST_PREFIX = "DailyHuntQuest";
    static constexpr std::string_view ANIMAL_SUFFIX = "AnimalToHunt";
    static constexpr int MAX_NUM_OF_HUNTS = 50;
    static constexpr int DATA_MISSING = -1;

    static std::string AnimalKey(int index);
    static std::unique_ptr<HuntQuest> CreateHuntQuest(int index, const DailyQuestDef& def, int feedCost);
    // A missing or unknown saved prey reads as Rabbit (logged), so the slot keeps a quest.
    static std::unique_ptr<HuntQuest> LoadHuntQuest(int index, int reqQuantity, int progress);
    static void SaveHuntQuest(const HuntQuest& quest);
    static void ClearHuntQuest(int index);

    // The hunts (1..49) whose meat lands nearest the desired meat; the smaller of equally near counts.
    static int CalcNumberOfHunts(int desiredMeat, PreyType prey);
    static float CalculateFitness(int desiredMeat, int hunts, PreyType prey);
    // (minimum + maximum) / 2 of the prey's meat range; 0 for a prey without one.
    static int MeanMeat(PreyType prey);
};

}  // namespace Kestrune
