#pragma once

#include <memory>

namespace Kestrune {

class HuntQuest;
class QuestDef;

// The progress hunt quests: sized from the level's whole progress budget; nothing saved of their own.
class HuntProgressQuestFactory {
public:
    HuntProgressQuestFactory() = delete;

    static std::unique_ptr<HuntQuest> CreateHuntQuest(int index, const QuestDef& def, int playerLevel);
    static std::unique_ptr<HuntQuest> LoadHuntQuest(int index, const QuestDef& def, int playerLevel,
                                                    int reqQuantity, int progress);
};

}  // namespace Kestrune
