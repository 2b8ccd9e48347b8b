#pragma once

#include <memory>
#include <vector>

#include "progression/quests/BattleQuestData.h"

namespace Kestrune {

class CharacterEntity;
class QuestDef;
class QuestWolfSet;

// Makes the scripted battle of a progress battle quest: the player's weakest free wolves and enemy
// levels from simulated feeding of that team with the level's progress budget.
class BattleQuestDataGenerator {
public:
    BattleQuestDataGenerator() = delete;

    static constexpr int MAX_LEVEL_UPS = 100;
    static constexpr int LOW_LEVEL_ENEMY_LEVEL = 3;

    // The wolves progress battle quests use, for the whole run.
    static QuestWolfSet& currentCharactersUsedForQuests();

    static BattleQuestData CreateBattleQuestData(const QuestDef& def, int playerLevel);
    static std::vector<std::shared_ptr<CharacterEntity>> PlayerWolvesForQuest(const QuestDef& def);
    static std::vector<int> EnemyLevelsForQuest(const QuestDef& def, int playerLevel,
                                                const std::vector<std::shared_ptr<CharacterEntity>>& wolves);
    static void CharacterUsed(const std::shared_ptr<CharacterEntity>& wolf);
    static void ClearQuestCharacter(const CharacterEntity* wolf);
};

}  // namespace Kestrune
