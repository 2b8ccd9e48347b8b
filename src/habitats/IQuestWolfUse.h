#pragma once

#include <memory>

#include "engine/Service.h"

namespace Kestrune {

class CharacterEntity;

// The quest books' hold on owned wolves (battle teams, wolf-level quests), which selling and evolving
// must respect; the quests, above the habitats, implement it.
class IQuestWolfUse {
public:
    virtual ~IQuestWolfUse() = default;

    virtual bool ProgressQuestsUseChar(const CharacterEntity& wolf) const = 0;
    virtual bool DailyQuestsUseChar(const CharacterEntity& wolf) const = 0;
    // Quests that held the old wolf hold the new one, and are saved so.
    virtual void ReplaceCharacterInQuests(const CharacterEntity& oldWolf,
                                          const std::shared_ptr<CharacterEntity>& newWolf) = 0;
    // A habitat's wolves were renumbered: the quests save their wolves' new keys.
    virtual void WolvesRenumbered() = 0;

    // Whether the scene's quests (engine::Service<IQuestWolfUse>; none when it has none) hold the wolf.
    static bool QuestsUseChar(const CharacterEntity& wolf) {
        IQuestWolfUse* use = engine::Service<IQuestWolfUse>::Find();
        return use && (use->ProgressQuestsUseChar(wolf) || use->DailyQuestsUseChar(wolf));
    }
};

}  // namespace Kestrune
