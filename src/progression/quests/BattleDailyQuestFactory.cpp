/*
 * Makes, loads, saves and clears the daily quests that ask for wins against one animal. Only the
 * animal is stored here, under a key built from the slot index; the win count and progress come
 * back in as arguments on load. Creating and loading both end by saving.
 */
#include "progression/quests/BattleDailyQuestFactory.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/PreferenceStores.h"
#include "progression/quests/BattleDailyQuest.h"
#include "progression/quests/DailyQuestDef.h"

namespace Kestrune {

std::string BattleDailyQuestFactory::AnimalKey(int index) {
    return std::string(BATTLE_QUEST_PREFIX) + std::to_string(index) + std::string(ANIMAL_SUFFIX);
}

std::unique_ptr<BattleDailyQuest> BattleDailyQuestFactory::CreateBattleQuest(int index,
                                                                             const DailyQuestDef& def,
                                                                             int feedCost) {
    // The float division keeps the fraction for ceil: 20 feeds give 3.33, so a is 4 and the draw
    // runs from 4 to 7.
    const int a = static_cast<int>(std::ceil(static_cast<float>(feedCost) / DIVISOR));
    const int wins = engine::Random::Shared().Range(a, 2 * a);
    auto quest = std::make_unique<BattleDailyQuest>(index, def.AnimalToBattle, wins, 0);
    SaveBattleQuest(*quest);
    return quest;
}

std::unique_ptr<BattleDailyQuest> BattleDailyQuestFactory::LoadBattleQuest(int index, int reqQuantity,
                                                                           int progress) {
    const int saved = platform::Prefs::Second().GetInt(AnimalKey(index), DATA_MISSING);
    std::optional<AnimalType> animal = ToAnimalType(saved);
    // An absent key reads as -1. Null is tested separately because it is an enum value that the
    // conversion may accept, yet nothing to fight.
    if (!animal || *animal == AnimalType::Null) {
        engine::Log::Error("Data missing for daily battle quest " + std::to_string(index) + " (\"" +
                           AnimalKey(index) + "\" reads " + std::to_string(saved) + "); it fights bulls");
        animal = AnimalType::Bull;
    }
    auto quest = std::make_unique<BattleDailyQuest>(index, *animal, reqQuantity, progress);
    // Writing back stores the Bull fallback too, so the next load finds a valid animal.
    SaveBattleQuest(*quest);
    return quest;
}

void BattleDailyQuestFactory::SaveBattleQuest(const BattleDailyQuest& quest) {
    platform::Prefs::Second().SetInt(AnimalKey(quest.Index), static_cast<int>(quest.AnimalToBattle));
}

void BattleDailyQuestFactory::ClearBattleQuest(int index) {
    platform::Prefs::Second().DeleteKey(AnimalKey(index));
}

}  // namespace Kestrune
