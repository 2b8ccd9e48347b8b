#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "tutorial/frames/ITutorialHub.h"

namespace Kestrune {

class BattleState;
class ChestController;
class ChestSlotsController;
class HuntState;
class NormalState;
class QuestController;
class QuestNotifier;
class QuestsUI;
class RewardScreenController;

// The main scene's side of the tutorial hub: finds the quest log, chests, reward screen, model and
// game states among the scene's objects when a frame first asks, and keeps them; the scene installs
// it as engine::Service<ITutorialHub> while it lives.
class MainTutorialHub : public engine::Component, public ITutorialHub {
public:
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
    // The scene's object of that kind, found at the first ask and kept while it lives.
    template <class T>
    T* Find(engine::Ref<T>& kept) const;

    // Handed out when the scene lacks the object: never raised.
    engine::Event<> never_;
    engine::Event<AnimalPrey&> neverPrey_;

    mutable engine::Ref<RewardScreenController> rewardScreen_;
    mutable engine::Ref<ChestSlotsController> chestSlots_;
    mutable engine::Ref<ChestController> chests_;
    mutable engine::Ref<QuestsUI> questLog_;
    mutable engine::Ref<QuestController> quests_;
    mutable engine::Ref<QuestNotifier> questNotifier_;
    mutable engine::Ref<NormalState> normalState_;
    mutable engine::Ref<HuntState> huntState_;
    mutable engine::Ref<BattleState> battleState_;
};

}  // namespace Kestrune
