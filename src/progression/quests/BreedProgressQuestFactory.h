#pragma once

#include <memory>

namespace Kestrune {

class BreedQuest;
class QuestDef;

// The progress breed quests: the breedings the level asks for; nothing saved of their own.
class BreedProgressQuestFactory {
public:
    BreedProgressQuestFactory() = delete;

    static std::unique_ptr<BreedQuest> CreateBreedQuest(int index, const QuestDef& def, int playerLevel);
    static std::unique_ptr<BreedQuest> LoadBreedQuest(int index, const QuestDef& def, int playerLevel,
                                                      int reqQuantity, int progress);
    static void ClearBreedQuest(int) {}
};

}  // namespace Kestrune
