#pragma once

#include "engine/Event.h"
#include "progression/quests/QuestDef.h"
#include "progression/quests/QuestModel.h"

namespace Kestrune {

class PlayerXpBank;

// The progress book: the authored quests of the player's level, rebuilt at every level-up. The
// player's level bar holds one quest's experience per quest of the level.
class ProgressQuestModel : public QuestModel {
public:
    ProgressQuestModel(IQuestHub& hub, const ProgressQuestsList& levelLists);

    std::string_view PrefsPrefix() const override { return "Prog"; }
    const ProgressQuestsList& playerLevelQuests() const { return levelLists_; }

    void OnLevelUp(int newLevel);

protected:
    void SetCurrentQuestList() override;

private:
    void InitialiseXP(int questsCompleted);

    const ProgressQuestsList& levelLists_;
    engine::Connection levelConnection_;
};

}  // namespace Kestrune
