/*
 * Walks one behaviour through four situations and reads its chosen attributes after each: no state
 * machine, a machine that has not started, a running state without an entry, and a running state
 * with one. The first three give the default value 1 and the last gives 2.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "app/State.h"
#include "app/StateMachine.h"
#include "engine/GameObject.h"
#include "game/ScenePart.h"
#include "wolves/bodies/AnimatorGameStateBehaviour.h"

namespace {

using Kestrune::AnimatorGameStateBehaviour;

class AnimatorGameStateBehaviourTest : public test::EngineFixture {};

TEST_F(AnimatorGameStateBehaviourTest, TheRunningGameStatePicksItsAttributesElseTheDefaultsApply) {
    AnimatorGameStateBehaviour behaviour;
    behaviour.defaultAttributes.speedMultiplierValue = 1;
    behaviour.gameStateAttributes[StateNames::Hunt].speedMultiplierValue = 2;
    EXPECT_EQ(behaviour.ChooseAttributes().speedMultiplierValue, 1) << "no machine";

    StateMachine* machine = nullptr;
    Build([&] {
        engine::GameObject* manager = Create("GameManager");
        machine = ::test::AddService<StateMachine, ::IGameStateMachine>(manager);
        // Both states are known to the machine, but just Hunt has an entry in the behaviour, so
        // Normal exercises the missing-entry case.
        machine->states = {{StateNames::Normal, Create("Normal", manager)->AddComponent<State>()},
                           {StateNames::Hunt, Create("Hunt", manager)->AddComponent<State>()}};
    });
    EXPECT_EQ(behaviour.ChooseAttributes().speedMultiplierValue, 1) << "not started";
    machine->StartMachine(StateNames::Normal);
    EXPECT_EQ(behaviour.ChooseAttributes().speedMultiplierValue, 1) << "no attributes for Normal";
    machine->GoToState(StateNames::Hunt);
    EXPECT_EQ(behaviour.ChooseAttributes().speedMultiplierValue, 2);
}

}  // namespace
