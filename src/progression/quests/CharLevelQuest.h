/*
 * Ties a quest to the one wolf it is about, sharing ownership of that wolf.
 */
#pragma once

#include <memory>

#include "progression/quests/Quest.h"
#include "progression/quests/QuestDef.h"

namespace Kestrune {

class CharacterEntity;

// Raise one owned wolf by a number of levels.
class CharLevelQuest : public Quest {
public:
    CharLevelQuest(int index, std::shared_ptr<CharacterEntity> wolf, int quantity, int progress)
        : Quest(index, QuestType::WOLF_LEVEL, {}, quantity, progress), Character(std::move(wolf)) {}
    CharLevelQuest(int index, const QuestDef& def, std::shared_ptr<CharacterEntity> wolf, int quantity,
                   int progress)
        : Quest(index, def, quantity, progress), Character(std::move(wolf)) {}

    // Swaps only the pointer: the wolf's saved keys and the assessor's set of held wolves still
    // name the old wolf until the caller updates them.
    void ReplaceCharacter(std::shared_ptr<CharacterEntity> wolf) { Character = std::move(wolf); }

    std::shared_ptr<CharacterEntity> Character;
};

}  // namespace Kestrune
