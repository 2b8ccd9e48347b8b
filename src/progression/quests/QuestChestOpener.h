#pragma once

#include "engine/Component.h"
#include "progression/quests/IQuestChestOpener.h"

namespace Kestrune {

// Opens the quest chests through the scene's chest controller.
class QuestChestOpener : public engine::Component, public IQuestChestOpener {
public:
    void OnDestroy() override;

    bool OpenChest(ChestType type) override;
};

}  // namespace Kestrune
