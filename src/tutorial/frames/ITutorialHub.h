#pragma once

#include <functional>
#include <string_view>

#include "engine/Event.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class AnimalPrey;

// What the main tutorial's frames need of the quest log, the chests, the reward screen and the game's
// states, which sit beside or above the tutorial: the main scene implements it and registers it as
// engine::Service<ITutorialHub>. Quest kinds travel as the integer of their QuestType.
class ITutorialHub {
public:
    virtual ~ITutorialHub() = default;

    virtual void SetCanShowVIPPanel(bool canShow) = 0;
    virtual void ToggleChestSlots(bool show, bool enableInteraction) = 0;
    virtual engine::Sink<>& OpeningChest() = 0;
    virtual engine::Sink<>& ChestOpeningFinished() = 0;

    virtual void ToggleQuestButtons(bool on) = 0;
    virtual void ToggleQuestTypeButton(int questType, bool on) = 0;
    // The go button of the first listed quest of that kind; none when no such quest is listed.
    virtual engine::GameObject* ProgressQuestButton(int questType) = 0;
    virtual engine::Sink<>& QuestLogShown() = 0;
    virtual engine::Sink<>& QuestClaimed() = 0;
    virtual engine::Connection SubscribeGoingToQuest(std::function<void(int)> handler) = 0;
    virtual void SetDisableQuestNotification(bool disable) = 0;
    // The idle or patrolling prey of that tag closest to the player's wolf, else the closest one.
    virtual engine::GameObject* ClosestHuntableAnimal(std::string_view tag) = 0;

    // The body of the wolf the player plays; none when there is none.
    virtual engine::GameObject* CurrentWolf() = 0;
    virtual engine::Sink<>& NormalStateInitiated() = 0;
    virtual engine::Sink<AnimalPrey&>& HuntModeInitiated() = 0;
    virtual engine::Sink<>& BattleStarted() = 0;
};

// The registered hub, or one that does nothing (logged once) when the scene has none.
ITutorialHub& TutorialHub();

}  // namespace Kestrune
