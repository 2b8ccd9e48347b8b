/*
 * Puts together a battle in two steps: it picks the player's weakest wolves that no other battle
 * quest holds, then sets enemy levels from what that team could reach on a feed budget. The wolves
 * must be picked first because the levels are computed from them. A set shared by the whole run
 * records the wolves in use.
 */
#include "progression/quests/BattleQuestDataGenerator.h"

#include "battle/WolfStrengthAssessor.h"
#include "progression/quests/QuestBudgets.h"
#include "progression/quests/QuestDef.h"
#include "progression/quests/QuestTeam.h"
#include "progression/quests/QuestWolfSet.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {

QuestWolfSet& BattleQuestDataGenerator::currentCharactersUsedForQuests() {
    static QuestWolfSet used;
    return used;
}

BattleQuestData BattleQuestDataGenerator::CreateBattleQuestData(const QuestDef& def, int playerLevel) {
    BattleQuestData data;
    data.Wolves = PlayerWolvesForQuest(def);
    data.Opponents = def.Enemies();
    data.OpponentLevels = EnemyLevelsForQuest(def, playerLevel, data.Wolves);
    return data;
}

std::vector<std::shared_ptr<CharacterEntity>> BattleQuestDataGenerator::PlayerWolvesForQuest(
    const QuestDef& def) {
    const auto owned = CharacterManager::Instance().GetAllCharacters();
    const auto sorted = WolfStrengthAssessor::SortWolvesFromWeakestToStrongest(owned);
    QuestWolfSet& used = currentCharactersUsedForQuests();
    std::vector<std::shared_ptr<CharacterEntity>> taken;
    for (const auto& wolf : sorted) {
        if (static_cast<int>(taken.size()) >= def.NumOfPlayerWolves()) break;
        // Used wolves are passed over only while the set is smaller than the roster; after that,
        // wolves may be shared between quests. With 5 owned and the 2 weakest used, a quest for 2
        // takes the third and fourth weakest.
        if (used.Contains(wolf.get()) && used.Size() < static_cast<int>(owned.size())) continue;
        taken.push_back(wolf);
        CharacterUsed(wolf);
    }
    return taken;
}

std::vector<int> BattleQuestDataGenerator::EnemyLevelsForQuest(
    const QuestDef& def, int playerLevel, const std::vector<std::shared_ptr<CharacterEntity>>& wolves) {
    const std::size_t count = def.Enemies().size();
    if (playerLevel <= 1) return std::vector<int>(count, LOW_LEVEL_ENEMY_LEVEL);
    const int budget = QuestBudgets::ProgressQuestFeeds(playerLevel);
    QuestTeam team(wolves);
    int spent = 0;
    // The last raise may overshoot: with a budget of 100 and costs of 40, 45 and 50, three raises
    // are made and 135 is spent. The raise limit ends the loop even if the costs stay tiny.
    for (int raises = 0; spent < budget && raises < MAX_LEVEL_UPS; ++raises) {
        const int cost = team.IncreaseLevelOfWeakestWolf();
        if (cost == QuestTeam::TEAM_IS_MAX_LEVEL) break;
        spent += cost;
    }
    // Guards the division by n below.
    if (count == 0) return {};
    const int n = static_cast<int>(count);
    // Team levels are spread over the enemies, rounded up: 17 levels against 3 enemies give (17 +
    // 2) / 3 = 6 each.
    const int level = std::max(1, (team.TotalLevels() + n - 1) / n);
    return std::vector<int>(count, level);
}

void BattleQuestDataGenerator::CharacterUsed(const std::shared_ptr<CharacterEntity>& wolf) {
    currentCharactersUsedForQuests().Add(wolf);
}

void BattleQuestDataGenerator::ClearQuestCharacter(const CharacterEntity* wolf) {
    currentCharactersUsedForQuests().Remove(wolf);
}

}  // namespace Kestrune
