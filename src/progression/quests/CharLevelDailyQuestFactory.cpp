/*
 * Handles daily quests to raise one particular wolf by some levels. CharLevelQuestAssessor chooses
 * the wolf, and its two-part roster key is saved per slot. Loading finds the wolf again through
 * that key, or makes a new quest if that fails. The assessor also tracks wolves in use, so loading
 * and clearing have to keep it informed.
 */
#include "progression/quests/CharLevelDailyQuestFactory.h"

#include "engine/Log.h"
#include "platform/PreferenceStores.h"
#include "progression/quests/CharLevelQuest.h"
#include "progression/quests/CharLevelQuestAssessor.h"
#include "progression/quests/DailyQuestDef.h"
#include "progression/quests/QuestBudgets.h"
#include "progression/quests/QuestModel.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {

std::string CharLevelDailyQuestFactory::KeyOf(int index, std::string_view suffix) {
    return std::string(CHAR_LEVEL_QUEST_PREFIX) + std::to_string(index) + std::string(suffix);
}

std::unique_ptr<CharLevelQuest> CharLevelDailyQuestFactory::CreateCharLevelQuest(int index,
                                                                                 const DailyQuestDef&,
                                                                                 int feedCost) {
    int gains = 1;
    auto wolf = CharLevelQuestAssessor::ChooseBestCharacter(feedCost, gains);
    if (!wolf) {
        engine::Log::Error("Daily wolf level quest " + std::to_string(index) + ": the player owns no wolf");
        // LoadCharLevelQuest can pass this null on through its fallback, so callers of either
        // method must expect it.
        return nullptr;
    }
    const bool atCap = wolf->IsMaxLevel();
    // A wolf at its level cap cannot gain any more, so its quest is created already met, at 1 of
    // 1. Otherwise it starts at 0 of gains.
    auto quest = std::make_unique<CharLevelQuest>(index, wolf, atCap ? 1 : gains, atCap ? 1 : 0);
    SaveCharLevelQuest(*quest);
    return quest;
}

void CharLevelDailyQuestFactory::SaveCharLevelQuest(const CharLevelQuest& quest) {
    // Without a wolf or an id there is no key to write, and whatever the slot held before stays.
    if (!quest.Character || !quest.Character->ID()) return;
    platform::SecondStore& store = platform::Prefs::Second();
    store.SetInt(KeyOf(quest.Index, WOLF_HABITAT_ID_SUFFIX), quest.Character->ID()->habitatID);
    store.SetInt(KeyOf(quest.Index, WOLF_INDEX_SUFFIX), quest.Character->ID()->index);
}

std::unique_ptr<CharLevelQuest> CharLevelDailyQuestFactory::LoadCharLevelQuest(int index, int reqQuantity,
                                                                               int progress,
                                                                               int playerLevel) {
    platform::SecondStore& store = platform::Prefs::Second();
    const int habitat = store.GetInt(KeyOf(index, WOLF_HABITAT_ID_SUFFIX), DATA_MISSING);
    const int wolfIndex = store.GetInt(KeyOf(index, WOLF_INDEX_SUFFIX), DATA_MISSING);
    std::shared_ptr<CharacterEntity> wolf;
    // Both halves of the key are needed; if either is missing, wolf stays null and takes the same
    // path as one no longer in the roster.
    if (habitat != DATA_MISSING && wolfIndex != DATA_MISSING)
        wolf = CharacterManager::Instance().GetCharacter(CharEntityID(habitat, wolfIndex));
    if (!wolf) {
        engine::Log::Error("Daily wolf level quest " + std::to_string(index) +
                           " names no wolf the player owns. Creating new wolf level quest.");
        // Integer division drops the remainder: 52 feeds over 5 quests give a share of 10.
        const int share = QuestBudgets::DailyQuestsFeeds(playerLevel) / QuestModel::MAX_QUESTS_PER_LEVEL;
        return CreateCharLevelQuest(index, DailyQuestDef::CreateWolfLevelQuest(), share);
    }
    // A restored wolf has not gone through ChooseBestCharacter in this call, so it is marked as
    // used here.
    CharLevelQuestAssessor::CharacterUsed(wolf);
    return std::make_unique<CharLevelQuest>(index, wolf, reqQuantity, progress);
}

void CharLevelDailyQuestFactory::ClearCharLevelQuest(const CharLevelQuest& quest) {
    platform::SecondStore& store = platform::Prefs::Second();
    store.DeleteKey(KeyOf(quest.Index, WOLF_HABITAT_ID_SUFFIX));
    store.DeleteKey(KeyOf(quest.Index, WOLF_INDEX_SUFFIX));
    // Takes the wolf from the quest object, not from the store, so deleting the keys first does no
    // harm.
    CharLevelQuestAssessor::ClearQuestCharacter(quest.Character.get());
}

}  // namespace Kestrune
