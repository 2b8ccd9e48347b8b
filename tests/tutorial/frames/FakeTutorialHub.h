/*
 * Stands in for the game around the tutorial frames: calls that change something are written to a
 * list as short strings, and events are plain members that a test raises by hand. A test sets the
 * pointers the hub should hand out, starts a frame, raises events and then compares the list,
 * whose order is the order of the calls.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Service.h"
#include "tutorial/frames/ITutorialHub.h"

namespace test {

// A tutorial hub whose events the test raises and whose calls it reads back.
class FakeTutorialHub : public Kestrune::ITutorialHub {
public:
    // Registering in the constructor lets frames find the hub through the service, so it has to
    // exist before a frame starts and stay alive while one runs.
    FakeTutorialHub() { engine::Service<Kestrune::ITutorialHub>::Register(this); }
    ~FakeTutorialHub() override { engine::Service<Kestrune::ITutorialHub>::Unregister(this); }

    // std::to_string turns the bool into a digit, so true is recorded as "vip 1".
    void SetCanShowVIPPanel(bool canShow) override { calls.push_back("vip " + std::to_string(canShow)); }
    // The second argument is left out of the record, so tests cannot check it through calls.
    void ToggleChestSlots(bool show, bool) override { calls.push_back("slots " + std::to_string(show)); }
    engine::Sink<>& OpeningChest() override { return opening; }
    engine::Sink<>& ChestOpeningFinished() override { return openingFinished; }
    void ToggleQuestButtons(bool on) override { calls.push_back("quest buttons " + std::to_string(on)); }
    void ToggleQuestTypeButton(int kind, bool on) override {
        calls.push_back("quest kind " + std::to_string(kind) + " " + std::to_string(on));
    }
    // Gives the button for one kind and null for the rest, which is how a test plays a quest log
    // without the wanted quest.
    engine::GameObject* ProgressQuestButton(int kind) override {
        return kind == listedKind ? questButton : nullptr;
    }
    engine::Sink<>& QuestLogShown() override { return logShown; }
    engine::Sink<>& QuestClaimed() override { return claimed; }
    engine::Connection SubscribeGoingToQuest(std::function<void(int)> handler) override {
        return goingToQuest.Subscribe(std::move(handler));
    }
    // The flag is recorded as passed: "notices off 0" means that notifications are allowed again.
    void SetDisableQuestNotification(bool disable) override {
        calls.push_back("notices off " + std::to_string(disable));
    }
    // The requested name is ignored; the answer is whatever the test has put in rabbit, null until
    // then.
    engine::GameObject* ClosestHuntableAnimal(std::string_view) override { return rabbit; }
    engine::GameObject* CurrentWolf() override { return wolf; }
    engine::Sink<>& NormalStateInitiated() override { return normal; }
    engine::Sink<Kestrune::AnimalPrey&>& HuntModeInitiated() override { return hunt; }
    engine::Sink<>& BattleStarted() override { return battle; }

    std::vector<std::string> calls;
    int listedKind = -1;
    engine::GameObject* questButton = nullptr;
    engine::GameObject* rabbit = nullptr;
    engine::GameObject* wolf = nullptr;
    // The getters above return references to these, so raising one here reaches the frame's own
    // handler, and HasSubscribers() shows whether a frame has let go.
    engine::Event<> opening, openingFinished, logShown, claimed, normal, battle;
    engine::Event<int> goingToQuest;
    engine::Event<Kestrune::AnimalPrey&> hunt;
};

}  // namespace test
