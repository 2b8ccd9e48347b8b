#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "tutorial/frames/ITutorialHub.h"

namespace Kestrune {

// The main scene's side of the tutorial hub: finds the quest log, chests, reward screen, model and
// game states among the scene's objects when a frame asks, and registers itself as
// engine::Service<ITutorialHub> while it lives.
class MainTutorialHub : public engine::Component, public ITutorialHub {
public:
    void OnCreate() override;
    void OnDestroy() override;

    void SetCanShowVIPPanel(bool canShow) override;
    void ToggleChestSlots(bool show, bool enableInteraction) override;
    engine::Sink<>& OpeningChest() override;
    engine::Sink<>& ChestOpeningFinished() override;
    void ToggleQuestButtons(bool on) override;
    void ToggleQuestTypeButton(int questType, bool on) override;
    engine::GameObject* ProgressQuestButton(int questType) override;
    engine::Sink<>& QuestLogShown() override;
    engine::Sink<>& QuestClaimed() override;
    engine::Connection SubscribeGoingToQuest(std::function<void(int)> handler) override;
    void SetDisableQuestNotification(bool disable) override;
    engine::GameObject* ClosestHuntableAnimal(std::string_view tag) override;
    engine::GameObject* CurrentWolf() override;
    engine::Sink<>& NormalStateInitiated() override;
    engine::Sink<AnimalPrey&>& HuntModeInitiated() override;
    engine::Sink<>& BattleStarted() override;

private:
    template <class T>
    T* Find() const;

    // Handed out when the scene lacks the object: never raised.
    engine::Event<> never_;
    engine::Event<AnimalPrey&> neverPrey_;
};

}  // namespace Kestrune
