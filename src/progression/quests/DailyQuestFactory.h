#pragma once

#include <memory>

#include "progression/quests/QuestType.h"

namespace Kestrune {

class DailyQuestDef;
class Quest;

// Dispatches the daily book's quests to their kind's factory.
class DailyQuestFactory {
public:
    DailyQuestFactory() = delete;

    // None when the kind cannot be made (a wolf-level quest without wolves).
    static std::unique_ptr<Quest> CreateDailyQuest(int index, const DailyQuestDef& def, int feedCost);
    static std::unique_ptr<Quest> LoadDailyQuest(int index, QuestType type, int reqQuantity, int progress,
                                                 int playerLevel);
    static void ClearQuestData(const Quest& quest);
};

}  // namespace Kestrune
