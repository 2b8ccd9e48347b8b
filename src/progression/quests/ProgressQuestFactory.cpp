/*
 * Dispatches on the definition's type to the factory of that kind, once for a new quest and once
 * for a stored one. Creating passes only slot, definition and player level, while loading also
 * hands back the stored quantity and progress. Types without a case end as a plain Quest. Clearing
 * goes by the class of the built object instead of the type.
 */
#include "progression/quests/ProgressQuestFactory.h"

#include "progression/quests/BattleProgressQuest.h"
#include "progression/quests/BattleProgressQuestFactory.h"
#include "progression/quests/BreedProgressQuestFactory.h"
#include "progression/quests/BreedQuest.h"
#include "progression/quests/CharLevelProgressQuestFactory.h"
#include "progression/quests/CharLevelQuest.h"
#include "progression/quests/HuntProgressQuestFactory.h"
#include "progression/quests/HuntQuest.h"

namespace Kestrune {

namespace {
// Replaces a null quest with a plain one, so the wolf-level branches hand back an object in either
// case; ProgressQuestModel dereferences its quests without a check.
std::unique_ptr<Quest> OrPlain(std::unique_ptr<Quest> quest, int index, const QuestDef& def, int quantity,
                               int progress) {
    if (quest) return quest;
    return std::make_unique<Quest>(index, def, quantity, progress);
}
}  // namespace

std::unique_ptr<Quest> ProgressQuestFactory::CreateProgressQuest(int index, const QuestDef& def,
                                                                 int playerLevel) {
    switch (def.Type()) {
        case QuestType::BATTLE:
            return BattleProgressQuestFactory::CreateBattleQuest(index, def, playerLevel);
        case QuestType::BREED:
            return BreedProgressQuestFactory::CreateBreedQuest(index, def, playerLevel);
        case QuestType::HUNT:
            return HuntProgressQuestFactory::CreateHuntQuest(index, def, playerLevel);
        case QuestType::WOLF_LEVEL:
            return OrPlain(CharLevelProgressQuestFactory::CreateCharLevelQuest(index, def, playerLevel),
                           index, def, 1, 0);
    }
    return std::make_unique<Quest>(index, def, 1, 0);
}

std::unique_ptr<Quest> ProgressQuestFactory::LoadProgressQuest(int index, const QuestDef& def,
                                                               int playerLevel, int reqQuantity,
                                                               int progress) {
    switch (def.Type()) {
        case QuestType::BATTLE:
            return BattleProgressQuestFactory::LoadBattleQuest(index, def, playerLevel, reqQuantity,
                                                               progress);
        case QuestType::BREED:
            return BreedProgressQuestFactory::LoadBreedQuest(index, def, playerLevel, reqQuantity, progress);
        case QuestType::HUNT:
            return HuntProgressQuestFactory::LoadHuntQuest(index, def, playerLevel, reqQuantity, progress);
        case QuestType::WOLF_LEVEL:
            // The fallback keeps the stored counts: a quest stored at 2 of 5 comes back as a plain
            // quest at 2 of 5, not at 0 of 1.
            return OrPlain(CharLevelProgressQuestFactory::LoadCharLevelQuest(index, def, playerLevel,
                                                                             reqQuantity, progress),
                           index, def, reqQuantity, progress);
    }
    return std::make_unique<Quest>(index, def, reqQuantity, progress);
}

void ProgressQuestFactory::ClearQuestData(const Quest& quest) {
    if (const auto* battle = dynamic_cast<const BattleProgressQuest*>(&quest))
        BattleProgressQuestFactory::ClearBattleQuest(*battle);
    else if (const auto* level = dynamic_cast<const CharLevelQuest*>(&quest))
        CharLevelProgressQuestFactory::ClearCharLevelQuest(*level);
}

}  // namespace Kestrune
