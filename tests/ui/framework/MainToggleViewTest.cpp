/*
 * Checks which camera and which groups MainToggleView uses, inside and outside a battle. The
 * fixture builds a state machine with a normal and a battle state, plus one screen that holds a
 * tweened and a plain group. Each test starts the machine in one of the states before it shows the
 * view, because the view's choice is expected to follow the current state.
 */
#include <gtest/gtest.h>

#include "app/State.h"
#include "app/StateMachine.h"
#include "engine/ui/TweenPosition.h"
#include "game/ScenePart.h"
#include "support/UIFixture.h"
#include "ui/framework/MainToggleView.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UIParent.h"
#include "ui/ports/IBattleCameraSource.h"

using namespace Kestrune;
using engine::GameObject;

namespace {

// Something switched with SetEnabled, as the screens' cameras are.
class TestCamera : public engine::Component {};

class TestBattleState : public State, public IBattleCameraSource {
public:
    engine::Component* BattleCamera() const override { return camera.Get(); }
    engine::Ref<engine::Component> camera;
};

class MainToggleViewTest : public test::UIFixture {
protected:
    MainToggleViewTest() {
        Build([&] {
            ::test::AddServiceIfFree<UIFramework>(Create("UIFramework"))->uiRoot = uiRoot;
            GameObject* machineObject = Create("GameManager");
            machine = ::test::AddService<StateMachine, ::IGameStateMachine>(machineObject);
            battle = Create("Battle", machineObject)->AddComponent<TestBattleState>();
            // The same camera is kept twice: the state hands it out through BattleCamera(), and
            // the fixture's pointer lets a test check that the view took exactly this one.
            battle->camera = battleCamera = Create("BattleCamera")->AddComponent<TestCamera>();
            machine->states = {{StateNames::Normal, Create("Normal", machineObject)->AddComponent<State>()},
                               {StateNames::Battle, battle}};
            GameObject* screen = AddWidget("MainToggle");
            view = screen->AddComponent<MainToggleView>();
            view->viewCamera = ownCamera = Create("ToggleCamera")->AddComponent<TestCamera>();
            tweened = AddWidget("ChestSlots", screen)->AddComponent<UIParent>();
            // The TweenPosition is the only difference between the two groups, and in a battle it
            // decides which of them appears.
            tweened->Owner().AddComponent<engine::ui::TweenPosition>();
            plain = AddWidget("TopBar", screen)->AddComponent<UIParent>();
            view->uiParents = {tweened, plain};
        });
        RunFrames(1);
    }

    StateMachine* machine = nullptr;
    TestBattleState* battle = nullptr;
    TestCamera* battleCamera = nullptr;
    TestCamera* ownCamera = nullptr;
    MainToggleView* view = nullptr;
    UIParent* tweened = nullptr;
    UIParent* plain = nullptr;
};

TEST_F(MainToggleViewTest, OutsideABattleItShowsEveryGroupThroughItsOwnCamera) {
    machine->StartMachine(StateNames::Normal);
    // Outside a battle SetCanShow decides, so only the group blocked here stays down.
    plain->SetCanShow(false);
    view->Show();
    EXPECT_EQ(view->viewCamera.Get(), ownCamera);
    EXPECT_TRUE(tweened->Showing());
    EXPECT_FALSE(plain->Showing()) << "a blocked group stays folded";
}

TEST_F(MainToggleViewTest, InABattleItShowsTheBattleCameraAndOnlyTweenedGroupsAndLeavingRestoresItsCamera) {
    machine->StartMachine(StateNames::Battle);
    tweened->SetCanShow(false);  // not consulted in a battle
    view->Show();
    EXPECT_EQ(view->viewCamera.Get(), battleCamera);
    EXPECT_TRUE(battleCamera->Enabled());
    EXPECT_TRUE(tweened->Showing());
    EXPECT_FALSE(plain->Showing());

    // Hiding has to undo the swap: viewCamera is the toggle's own camera again, left disabled, and
    // originalCamera still refers to it.
    view->Hide();
    EXPECT_EQ(view->viewCamera.Get(), ownCamera);
    EXPECT_FALSE(ownCamera->Enabled());
    EXPECT_EQ(view->originalCamera.Get(), ownCamera);
}

}  // namespace
