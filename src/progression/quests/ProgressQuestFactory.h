#pragma once

#include <memory>

namespace Kestrune {

class Quest;
class QuestDef;

// Turns an authored definition into a progress quest of its kind, loads one back, clears its keys.
class ProgressQuestFactory {
public:
    ProgressQuestFactory() = delete;

    // A kind that cannot be made (a wolf-level quest without wolves) gives a plain quest of 1.
    static std::unique_ptr<Quest> CreateProgressQuest(int index, const QuestDef& def, int playerLevel);
    static std::unique_ptr<Quest> LoadProgressQuest(int index, const QuestDef& def, int playerLevel,
                                                    int reqQuantity, int progress);
    static void ClearQuestData(const Quest& quest);
};

}  // namespace Kestrune
