/*
 * Builds scripted battle quests and restores them from three saved arrays: habitat ids, wolf
 * indexes and enemy levels. Creation takes a battle from BattleQuestDataGenerator and stores it;
 * loading looks the wolves up again in the roster and falls back to creation when the saved battle
 * cannot be rebuilt. Wolves held by a quest are also marked in the generator's shared set, so
 * loading must mark them and clearing must release them.
 */
#include "progression/quests/BattleProgressQuestFactory.h"

#include <vector>

#include "engine/Log.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "progression/quests/BattleProgressQuest.h"
#include "progression/quests/BattleQuestDataGenerator.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {

std::string BattleProgressQuestFactory::KeyOf(int index, std::string_view suffix) {
    return std::string(BATTLE_QUEST_PREFIX) + std::to_string(index) + std::string(suffix);
}

std::unique_ptr<BattleProgressQuest> BattleProgressQuestFactory::CreateBattleQuest(int index,
                                                                                   const QuestDef& def,
                                                                                   int playerLevel) {
    BattleQuestData data = BattleQuestDataGenerator::CreateBattleQuestData(def, playerLevel);
    // Saving has to come before the return, which moves data into the quest and leaves its vectors
    // unusable for this purpose.
    SaveBattleQuest(index, data);
    return std::make_unique<BattleProgressQuest>(index, def, std::move(data), 0);
}

std::unique_ptr<BattleProgressQuest> BattleProgressQuestFactory::LoadBattleQuest(int index,
                                                                                 const QuestDef& def,
                                                                                 int playerLevel, int,
                                                                                 int progress) {
    const auto habitats =
        platform::ArrayPrefs::GetIntArray(KeyOf(index, WOLF_HABITAT_IDS_SUFFIX), DATA_MISSING, 1);
    const auto indexes =
        platform::ArrayPrefs::GetIntArray(KeyOf(index, WOLF_INDEXES_SUFFIX), DATA_MISSING, 1);
    const auto levels = platform::ArrayPrefs::GetIntArray(KeyOf(index, ENEMY_LEVELS_SUFFIX), DATA_MISSING, 1);
    // An absent array shows up either as empty or as starting with -1. A team saved with no wolves
    // therefore also counts as missing.
    const auto missing = [](const std::vector<int>& values) {
        return values.empty() || values.front() == DATA_MISSING;
    };
    if (missing(habitats) || missing(indexes) || missing(levels)) {
        engine::Log::Error("Data missing for battle quest: " + def.Name() + ", index " +
                           std::to_string(index) + ". Creating new battle quest.");
        // The replacement starts at progress 0 and overwrites all three arrays; the progress
        // passed in is dropped.
        return CreateBattleQuest(index, def, playerLevel);
    }
    BattleQuestData data;
    // Entry i of both arrays together names one wolf, so arrays of different lengths cannot be
    // paired and the lookup loop is skipped.
    bool wolvesFound = habitats.size() == indexes.size();
    for (std::size_t i = 0; wolvesFound && i < habitats.size(); ++i) {
        auto wolf = CharacterManager::Instance().GetCharacter(CharEntityID(habitats[i], indexes[i]));
        if (!wolf)
            wolvesFound = false;
        else
            data.Wolves.push_back(std::move(wolf));
    }
    // Opponents are not saved but taken from the definition, so the saved levels must match its
    // current enemy count, one level each.
    if (!wolvesFound || levels.size() != def.Enemies().size()) {
        engine::Log::Error("Battle quest " + def.Name() + ", index " + std::to_string(index) +
                           " names wolves or enemies the game no longer has. Creating new battle quest.");
        return CreateBattleQuest(index, def, playerLevel);
    }
    // Wolves are marked only once the whole save is accepted. Marking them during the lookup would
    // leave wolves of a rejected save reserved, and the new quest would pass over them.
    for (const auto& wolf : data.Wolves) BattleQuestDataGenerator::CharacterUsed(wolf);
    data.Opponents = def.Enemies();
    data.OpponentLevels = levels;
    return std::make_unique<BattleProgressQuest>(index, def, std::move(data), progress);
}

void BattleProgressQuestFactory::SaveBattleQuest(int index, const BattleQuestData& data) {
    std::vector<int> habitats;
    std::vector<int> indexes;
    for (const auto& wolf : data.Wolves) {
        // Skipping the wolf before either push keeps the two arrays the same length and in step.
        if (!wolf || !wolf->ID()) continue;
        habitats.push_back(wolf->ID()->habitatID);
        indexes.push_back(wolf->ID()->index);
    }
    platform::ArrayPrefs::SetIntArray(KeyOf(index, WOLF_HABITAT_IDS_SUFFIX), habitats);
    platform::ArrayPrefs::SetIntArray(KeyOf(index, WOLF_INDEXES_SUFFIX), indexes);
    platform::ArrayPrefs::SetIntArray(KeyOf(index, ENEMY_LEVELS_SUFFIX), data.OpponentLevels);
}

void BattleProgressQuestFactory::SaveBattleQuest(const BattleProgressQuest& quest) {
    SaveBattleQuest(quest.Index, quest.BattleData);
}

void BattleProgressQuestFactory::ClearBattleQuest(const BattleProgressQuest& quest) {
    // Releases the wolves for later quests; deleting the keys alone would leave them marked as
    // used for the rest of the run.
    for (const auto& wolf : quest.BattleData.Wolves)
        BattleQuestDataGenerator::ClearQuestCharacter(wolf.get());
    platform::PlainStore& store = platform::Prefs::Plain();
    store.DeleteKey(KeyOf(quest.Index, WOLF_HABITAT_IDS_SUFFIX));
    store.DeleteKey(KeyOf(quest.Index, WOLF_INDEXES_SUFFIX));
    store.DeleteKey(KeyOf(quest.Index, ENEMY_LEVELS_SUFFIX));
}

bool BattleProgressQuestFactory::WolvesStillOwned(const BattleProgressQuest& quest) {
    // A quest without wolves counts as not owned, where the loop alone would have returned true.
    if (quest.BattleData.Wolves.empty()) return false;
    for (const auto& wolf : quest.BattleData.Wolves) {
        // Compares the object and not just the key: if the roster now holds a different wolf under
        // the same id, the check fails.
        if (!wolf || !wolf->ID() || CharacterManager::Instance().GetCharacter(*wolf->ID()) != wolf)
            return false;
    }
    return true;
}

}  // namespace Kestrune
