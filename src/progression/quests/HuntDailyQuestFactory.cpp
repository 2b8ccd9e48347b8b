/*
 * Turns a share of the day's feeds into a hunt quest and keeps the quest's prey in the second
 * preference store. Creation converts feeds to meat, tries hunt counts in turn until the distance
 * grows, and saves the prey straight away. Only the prey is stored here, so loading takes the
 * quantity and progress from its caller. Saving, loading and clearing must use the same index,
 * since it names the key.
 */
#include "progression/quests/HuntDailyQuestFactory.h"

#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "platform/PreferenceStores.h"
#include "progression/quests/DailyQuestDef.h"
#include "progression/quests/HuntQuest.h"
#include "progression/quests/QuestBudgets.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

std::string HuntDailyQuestFactory::AnimalKey(int index) {
    return std::string(HUNT_QUEST_PREFIX) + std::to_string(index) + std::string(ANIMAL_SUFFIX);
}

// Whole-number division drops the half: a range of 10 to 15 gives 12.
int HuntDailyQuestFactory::MeanMeat(PreyType prey) {
    const auto range = DifficultyCurves::GetHuntMeatReward(prey);
    return range ? (range->minimum + range->maximum) / 2 : 0;
}

float HuntDailyQuestFactory::CalculateFitness(int desiredMeat, int hunts, PreyType prey) {
    return static_cast<float>(std::abs(hunts * MeanMeat(prey) - desiredMeat));
}

int HuntDailyQuestFactory::CalcNumberOfHunts(int desiredMeat, PreyType prey) {
    int best = 1;
    float bestFitness = std::numeric_limits<float>::max();
    // With a mean of 30 and 100 wanted, the distances run 70, 40, 10, 20, so the search stops at 4
    // hunts and returns 3. A mean of 0 gives equal distances throughout and leaves 1.
    for (int hunts = 1; hunts < MAX_NUM_OF_HUNTS; ++hunts) {
        const float fitness = CalculateFitness(desiredMeat, hunts, prey);
        if (fitness < bestFitness) {
            best = hunts;
            bestFitness = fitness;
        } else if (fitness > bestFitness) {
            break;
        }
    }
    return best;
}

std::unique_ptr<HuntQuest> HuntDailyQuestFactory::CreateHuntQuest(int index, const DailyQuestDef& def,
                                                                  int feedCost) {
    const int hunts = CalcNumberOfHunts(feedCost * QuestBudgets::MEAT_PER_FEED, def.AnimalToHunt);
    auto quest = std::make_unique<HuntQuest>(index, def.AnimalToHunt, hunts, 0);
    SaveHuntQuest(*quest);
    return quest;
}

std::unique_ptr<HuntQuest> HuntDailyQuestFactory::LoadHuntQuest(int index, int reqQuantity, int progress) {
    const int saved = platform::Prefs::Second().GetInt(AnimalKey(index), DATA_MISSING);
    std::optional<PreyType> prey = PreyTypeFromInt(saved);
    if (!prey || *prey == PreyType::Null) {
        engine::Log::Error("Data missing for daily hunt quest " + std::to_string(index) + " (\"" +
                           AnimalKey(index) + "\" reads " + std::to_string(saved) + "); it hunts rabbits");
        prey = PreyType::Rabbit;
    }
    auto quest = std::make_unique<HuntQuest>(index, *prey, reqQuantity, progress);
    // Also stores the fallback, so the next load of this slot finds a valid prey.
    SaveHuntQuest(*quest);
    return quest;
}

void HuntDailyQuestFactory::SaveHuntQuest(const HuntQuest& quest) {
    platform::Prefs::Second().SetInt(AnimalKey(quest.Index), static_cast<int>(quest.AnimalToHunt));
}

void HuntDailyQuestFactory::ClearHuntQuest(int index) {
    platform::Prefs::Second().DeleteKey(AnimalKey(index));
}

}  // namespace Kestrune
