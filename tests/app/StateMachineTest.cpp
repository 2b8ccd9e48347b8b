/*
 * Runs the state machine over stub states that write each callback into one shared list, so a test
 * can compare the exact order of calls as strings. The fixture creates a stub for every index
 * below STATE_COUNT and registers the machine as the IGameStateMachine service. Tests start the
 * machine, mostly clear the list, and then check what a single transition or a few frames added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "app/StateMachine.h"
#include "core/util/IGameStateMachine.h"
#include "engine/Service.h"
#include "game/ScenePart.h"

namespace {

// Writes what the machine does to it, and what the machine reported as active at that moment.
class RecordingState : public State {
public:
    void StartState(StateNames previous) override {
        calls->push_back(Name() + ".Start(" + std::string(StateNamesToString(previous)) + ")");
    }
    void StateUpdate() override { calls->push_back(Name() + ".Update"); }
    void OnEnd() override {
        // Asks the machine from inside the callback, so the entry records whether the active state
        // had already changed when the old one ended.
        calls->push_back(Name() + ".End active=" + std::string(StateNamesToString(sM->GetActiveState())));
    }
    // The fixture never sets stateIndice, so the names in the list are right only if the states
    // have been numbered by the time they are called.
    std::string Name() const { return std::string(StateNamesToString(static_cast<StateNames>(stateIndice))); }

    // Borrowed from the fixture, which sets it right after adding the component; a callback before
    // that would dereference null.
    std::vector<std::string>* calls = nullptr;
};

class StateMachineTest : public test::EngineFixture {
protected:
    StateMachineTest() {
        Build([this] {
            auto* owner = Create("GameManager");
            machine = ::test::AddService<StateMachine, ::IGameStateMachine>(owner);
            for (int i = 0; i < STATE_COUNT; ++i) {
                auto* state = Create("State", owner)->AddComponent<RecordingState>();
                state->calls = &calls;
                machine->states[static_cast<StateNames>(i)] = state;
            }
        });
    }

    StateMachine* machine = nullptr;
    std::vector<std::string> calls;
};

// Code below the app reaches the machine through the locator, not by searching the scene, so a
// stand-in that is no scene object serves it as well.
TEST_F(StateMachineTest, CodeBelowTheAppReachesTheRegisteredMachine) {
    class FixedMachine final : public IGameStateMachine {
    public:
        std::optional<StateNames> RunningState() const override { return StateNames::Battle; }
        engine::Component* StateComponent(StateNames) const override { return nullptr; }
    } fixed;

    EXPECT_EQ(IGameStateMachine::Find(engine), machine);
    engine::Service<IGameStateMachine>::Register(&fixed);
    EXPECT_EQ(IGameStateMachine::Find(engine), &fixed);
    engine::Service<IGameStateMachine>::Reset();
    EXPECT_EQ(IGameStateMachine::Find(engine), nullptr);
}

TEST_F(StateMachineTest, FirstStartReceivesNormalAsThePreviousState) {
    // Nothing ran before this, yet the state is told that Normal came first: there is no separate
    // value for "none".
    machine->StartMachine(StateNames::Hunt);
    EXPECT_EQ(calls, (std::vector<std::string>{"Hunt.Start(Normal)"}));
    EXPECT_EQ(machine->GetActiveState(), StateNames::Hunt);
    EXPECT_EQ(machine->GetState(StateNames::Battle)->stateIndice, 3);
    EXPECT_EQ(machine->GetState(StateNames::Battle)->sM.Get(), machine);
}

TEST_F(StateMachineTest, SwitchEndsTheOldStateWithTheNewOneAlreadyActive) {
    machine->StartMachine(StateNames::Normal);
    // Drops the entry of the first start, leaving only the calls of the switch to compare.
    calls.clear();
    machine->GoToState(StateNames::PreHunt);
    EXPECT_EQ(calls, (std::vector<std::string>{"Normal.End active=PreHunt", "PreHunt.Start(Normal)"}));
    EXPECT_EQ(machine->previousActiveStateIndice, StateNames::Normal);
}

TEST_F(StateMachineTest, GoingToTheActiveStateEndsAndRestartsItWithItselfAsPrevious) {
    machine->StartMachine(StateNames::Battle);
    calls.clear();
    machine->GoToState(StateNames::Battle);
    // There is no shortcut for a state that is already active: it gets the full end and start, so
    // calling GoToState again resets it.
    EXPECT_EQ(calls, (std::vector<std::string>{"Battle.End active=Battle", "Battle.Start(Battle)"}));
}

TEST_F(StateMachineTest, OnlyTheActiveStateUpdatesEachFrame) {
    machine->StartMachine(StateNames::Normal);
    calls.clear();
    RunFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"Normal.Update", "Normal.Update"}));
}

TEST_F(StateMachineTest, MissingStateIsLoggedAndLeavesNoActiveState) {
    // Removed before the machine starts, so the later switch finds no object behind the name.
    machine->states.erase(StateNames::Hunt);
    machine->StartMachine(StateNames::Normal);
    machine->GoToState(StateNames::Hunt);
    EXPECT_TRUE(log.Has("The state machine has no state Hunt"));
    RunFrames(1);  // nothing to update, nothing breaks
    // The active index still moves to Hunt, so GetActiveState alone does not prove that a state
    // object is running.
    EXPECT_EQ(machine->GetActiveState(), StateNames::Hunt);
}

}  // namespace
