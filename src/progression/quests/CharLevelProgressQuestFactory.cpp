/*
 * Makes, saves, reloads and clears the progress book's wolf-level quests. Creation asks
 * CharLevelQuestAssessor for a wolf, which also marks that wolf as held, and saves the two parts
 * of its ID at once. Loading rebuilds the quest from those parts, or creates a new one when they
 * lead to no owned wolf. The required levels and the progress are not stored here, so the caller
 * hands them to the load.
 */
#include "progression/quests/CharLevelProgressQuestFactory.h"

#include "engine/Log.h"
#include "platform/PreferenceStores.h"
#include "progression/quests/CharLevelQuest.h"
#include "progression/quests/CharLevelQuestAssessor.h"
#include "progression/quests/QuestBudgets.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {

// Index 3 with WOLF_INDEX_SUFFIX gives "ProgWolfLevelQuest3WolfIndex". Saving, loading and
// clearing all build their keys here, so a changed format would lose the wolves already saved.
std::string CharLevelProgressQuestFactory::KeyOf(int index, std::string_view suffix) {
    return std::string(CHAR_LEVEL_QUEST_PREFIX) + std::to_string(index) + std::string(suffix);
}

std::unique_ptr<CharLevelQuest> CharLevelProgressQuestFactory::CreateCharLevelQuest(int index,
                                                                                    const QuestDef& def,
                                                                                    int playerLevel) {
    int gains = 1;
    auto wolf =
        CharLevelQuestAssessor::ChooseBestCharacter(QuestBudgets::ProgressQuestFeeds(playerLevel), gains);
    if (!wolf) {
        engine::Log::Error("Wolf level quest " + def.Name() + ": the player owns no wolf");
        return nullptr;
    }
    const bool atCap = wolf->IsMaxLevel();
    // A wolf at its cap can gain no level, so its quest starts at 1 of 1, already fulfilled;
    // otherwise it starts at 0 of gains.
    auto quest = std::make_unique<CharLevelQuest>(index, def, wolf, atCap ? 1 : gains, atCap ? 1 : 0);
    SaveCharLevelQuest(*quest);
    return quest;
}

void CharLevelProgressQuestFactory::SaveCharLevelQuest(const CharLevelQuest& quest) {
    if (!quest.Character || !quest.Character->ID()) return;
    platform::SecondStore& store = platform::Prefs::Second();
    store.SetInt(KeyOf(quest.Index, WOLF_HABITAT_ID_SUFFIX), quest.Character->ID()->habitatID);
    store.SetInt(KeyOf(quest.Index, WOLF_INDEX_SUFFIX), quest.Character->ID()->index);
}

std::unique_ptr<CharLevelQuest> CharLevelProgressQuestFactory::LoadCharLevelQuest(
    int index, const QuestDef& def, int playerLevel, int reqQuantity, int progress) {
    platform::SecondStore& store = platform::Prefs::Second();
    const int habitat = store.GetInt(KeyOf(index, WOLF_HABITAT_ID_SUFFIX), DATA_MISSING);
    const int wolfIndex = store.GetInt(KeyOf(index, WOLF_INDEX_SUFFIX), DATA_MISSING);
    // Both parts are needed to find the wolf, so one missing part is enough to start over; the
    // reqQuantity and progress passed in are then dropped.
    if (habitat == DATA_MISSING || wolfIndex == DATA_MISSING) {
        engine::Log::Error("Data missing for wolf level quest: " + def.Name() + ", index " +
                           std::to_string(index) + ". Creating new wolf level quest.");
        return CreateCharLevelQuest(index, def, playerLevel);
    }
    auto wolf = CharacterManager::Instance().GetCharacter(CharEntityID(habitat, wolfIndex));
    if (!wolf) {
        engine::Log::Error("Wolf level quest " + def.Name() + ", index " + std::to_string(index) +
                           " names a wolf the player no longer owns. Creating new wolf level quest.");
        return CreateCharLevelQuest(index, def, playerLevel);
    }
    // The set of held wolves lives only in memory, so a loaded quest must add its wolf again, or
    // another quest could pick it.
    CharLevelQuestAssessor::CharacterUsed(wolf);
    return std::make_unique<CharLevelQuest>(index, def, wolf, reqQuantity, progress);
}

// Drops the keys and the hold together, which frees the wolf for a later choice. The quest must
// still point to its wolf at this time.
void CharLevelProgressQuestFactory::ClearCharLevelQuest(const CharLevelQuest& quest) {
    platform::SecondStore& store = platform::Prefs::Second();
    store.DeleteKey(KeyOf(quest.Index, WOLF_HABITAT_ID_SUFFIX));
    store.DeleteKey(KeyOf(quest.Index, WOLF_INDEX_SUFFIX));
    CharLevelQuestAssessor::ClearQuestCharacter(quest.Character.get());
}

}  // namespace Kestrune
