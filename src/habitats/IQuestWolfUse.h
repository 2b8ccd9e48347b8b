#pragma once

#include <memory>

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

    // The scene's quests; none when it has none.
    static IQuestWolfUse* Instance() { return instance_; }
    static bool QuestsUseChar(const CharacterEntity& wolf) {
        return instance_ && (instance_->ProgressQuestsUseChar(wolf) || instance_->DailyQuestsUseChar(wolf));
    }

protected:
    static void SetInstance(IQuestWolfUse* use) { instance_ = use; }

private:
    static inline IQuestWolfUse* instance_ = nullptr;
};

}  // namespace Kestrune
