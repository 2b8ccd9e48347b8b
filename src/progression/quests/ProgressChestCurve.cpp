/*
 * Works out which chest the player is filling and how full it is, from the level table, the quest
 * lists and the claims made at the current level. A filled chest is kept as a flag and a kind in
 * the second store, and while the flag is set it takes the place of the running count. Opening
 * clears the flag, so the next chest created is counted from the lists again. Quest lists are
 * indexed from 0, while player levels start at 1.
 */
#include "progression/quests/ProgressChestCurve.h"

#include <optional>
#include <string>

#include "engine/Log.h"
#include "platform/PreferenceStores.h"

namespace Kestrune {

ChestType ProgressChestCurve::KindAt(int level) const {
    const auto it = chestRewardsForLevels.find(level);
    return it != chestRewardsForLevels.end() ? it->second : ChestType::COMMON;
}

int ProgressChestCurve::GetLevelOfPreviousChestReward(int currentLevel) const {
    for (int level = currentLevel; level >= 1; --level)
        if (chestRewardsForLevels.count(level)) return level;
    return 1;
}

int ProgressChestCurve::GetLevelOfNextChestReward(int currentLevel) const {
    for (int level = currentLevel + 1; level < MAX_PLAYER_LEVEL; ++level)
        if (chestRewardsForLevels.count(level)) return level;
    return MAX_PLAYER_LEVEL;
}

QuestChest ProgressChestCurve::CreateQuestChest(const ProgressQuestsList& allQuests, int currentLevel,
                                                int completedQuestsThisLevel) const {
    const int previous = GetLevelOfPreviousChestReward(currentLevel);
    // A waiting chest is given as 1 of 1, which is full whatever has been claimed at the current
    // level.
    if (ChestAvailable()) return QuestChest(WaitingKind(previous), 1, 1);
    const int next = GetLevelOfNextChestReward(currentLevel);
    QuestChest chest(KindAt(next), 0, 0);
    // With entries at 3 and 5, the player at level 4, 3 quests on each level and 2 claimed, levels
    // 3 and 4 give 6 to unlock and 3 + 2 = 5 done. At level 33 with an entry there, the loop does
    // not run and the chest stays 0 of 0.
    for (int level = previous; level < next; ++level) {
        const std::size_t at = static_cast<std::size_t>(level - 1);
        const int quests =
            at < allQuests.levelQuests.size() ? static_cast<int>(allQuests.levelQuests[at].quests.size()) : 0;
        chest.QuestsToUnlock += quests;
        if (level < currentLevel)
            chest.Progress += quests;
        else if (level == currentLevel)
            chest.Progress += completedQuestsThisLevel;
    }
    if (chest.Progress > chest.QuestsToUnlock) chest.Progress = chest.QuestsToUnlock;
    return chest;
}

ChestType ProgressChestCurve::WaitingKind(int previousLevel) const {
    const platform::SecondStore& store = platform::Prefs::Second();
    // Until the player reaches the entry the chest was earned for, the previous entry is an
    // earlier one, so the saved kind goes before the table.
    if (!store.HasKey(PREVIOUS_CHEST_TYPE)) return KindAt(previousLevel);
    const int saved = store.GetInt(PREVIOUS_CHEST_TYPE);
    if (const std::optional<ChestType> kind = ToChestType(saved)) return *kind;
    engine::Log::Error("Saved " + std::string(PREVIOUS_CHEST_TYPE) + " " + std::to_string(saved) +
                       " is not a chest kind; read as the kind of level " + std::to_string(previousLevel));
    return KindAt(previousLevel);
}

void ProgressChestCurve::SetChestAvailable(ChestType kind) {
    platform::SecondStore& store = platform::Prefs::Second();
    // The kind first, so a set flag always comes with its own chest's kind.
    store.SetInt(PREVIOUS_CHEST_TYPE, static_cast<int>(kind));
    store.SetBool(PREVIOUS_CHEST_AVAILABLE, true);
}

void ProgressChestCurve::SetChestOpened() {
    // The saved kind stays behind; it is read only while the flag is set.
    platform::Prefs::Second().SetBool(PREVIOUS_CHEST_AVAILABLE, false);
}

bool ProgressChestCurve::ChestAvailable() {
    return platform::Prefs::Second().GetBool(PREVIOUS_CHEST_AVAILABLE, false);
}

std::string ProgressChestCurve::Check(const ProgressQuestsList& allQuests) const {
    if (!chestRewardsForLevels.count(MAX_PLAYER_LEVEL))
        return "the chest table has no entry for level " + std::to_string(MAX_PLAYER_LEVEL);
    for (const auto& [level, kind] : chestRewardsForLevels)
        if (level < 1 || level > MAX_PLAYER_LEVEL)
            return "the chest table names level " + std::to_string(level);
    // Level 33 needs no list of its own, as counting stops below the next entry.
    if (static_cast<int>(allQuests.levelQuests.size()) < MAX_PLAYER_LEVEL - 1)
        return "quests are authored for " + std::to_string(allQuests.levelQuests.size()) + " levels, not " +
               std::to_string(MAX_PLAYER_LEVEL - 1) + " or more";
    return {};
}

}  // namespace Kestrune
