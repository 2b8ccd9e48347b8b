/*
 * Gives callers a hub they can use without a null check: the registered ITutorialHub service, or a
 * shared null object when there is none. The null object ignores commands, returns null game
 * objects and hands out events that it does not raise.
 */
#include <string>

#include "engine/Log.h"
#include "engine/Service.h"
#include "tutorial/frames/ITutorialHub.h"

namespace Kestrune {

namespace {

// Answers nothing and raises nothing: a frame waiting on it waits until the tutorial is skipped.
class NullTutorialHub final : public ITutorialHub {
public:
    void SetCanShowVIPPanel(bool) override {}
    void ToggleChestSlots(bool, bool) override {}
    engine::Sink<>& OpeningChest() override { return never_; }
    engine::Sink<>& ChestOpeningFinished() override { return never_; }
    void ToggleQuestButtons(bool) override {}
    void ToggleQuestTypeButton(int, bool) override {}
    engine::GameObject* ProgressQuestButton(int) override { return nullptr; }
    engine::Sink<>& QuestLogShown() override { return never_; }
    engine::Sink<>& QuestClaimed() override { return never_; }
    // The callback is dropped and the connection returned is an empty one.
    engine::Connection SubscribeGoingToQuest(std::function<void(int)>) override { return {}; }
    void SetDisableQuestNotification(bool) override {}
    engine::GameObject* ClosestHuntableAnimal(std::string_view) override { return nullptr; }
    engine::GameObject* CurrentWolf() override { return nullptr; }
    engine::Sink<>& NormalStateInitiated() override { return never_; }
    engine::Sink<AnimalPrey&>& HuntModeInitiated() override { return neverPrey_; }
    engine::Sink<>& BattleStarted() override { return never_; }

private:
    // The sink getters return references, so real events must stand behind them; the ones without
    // arguments can share a single event.
    engine::Event<> never_;
    engine::Event<AnimalPrey&> neverPrey_;
};

}  // namespace

// The service is looked up on each call, so a hub registered later is found by the next call, but
// a reference kept from before still leads to the null object.
ITutorialHub& TutorialHub() {
    if (ITutorialHub* hub = engine::Service<ITutorialHub>::Get()) return *hub;
    static NullTutorialHub none;
    return none;
}

}  // namespace Kestrune
