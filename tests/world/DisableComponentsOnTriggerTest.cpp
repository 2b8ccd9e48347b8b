/*
 * Checks that DisableComponentsOnTrigger switches off the components in its list while a pointer
 * press rests on a widget, and switches them on again at the release. A press on empty screen must
 * leave them alone.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PointerInput.h"
#include "world/DisableComponentsOnTrigger.h"

namespace {

// An empty component: the tests need nothing from it but its enabled flag.
class Spinner : public engine::Component {};

class DisableComponentsOnTriggerTest : public test::UIFixture {
protected:
    DisableComponentsOnTriggerTest() {
        AddWidget("Knob", nullptr, {100, 100}, {50, 50})->AddComponent<engine::ui::BoxCollider>();
        // The trigger sits on an object of its own, apart from the knob, so it has to notice
        // presses on widgets other than its owner.
        engine::GameObject* rig = Create("Rig");
        spinner = rig->AddComponent<Spinner>();
        trigger = rig->AddComponent<Kestrune::DisableComponentsOnTrigger>();
        trigger->behavioursToDisable.emplace_back(spinner);
        RunFrames(1);
    }
    Spinner* spinner = nullptr;
    Kestrune::DisableComponentsOnTrigger* trigger = nullptr;
};

TEST_F(DisableComponentsOnTriggerTest, APressOnAWidgetSuspendsTheListUntilTheRelease) {
    engine::ui::PointerInput::Press({400, 400});  // empty screen
    RunFrames(1);
    EXPECT_TRUE(spinner->Enabled());
    engine::ui::PointerInput::Release();
    RunFrames(1);

    engine::ui::PointerInput::Press({100, 100});
    // Three frames of holding show that the suspension lasts as long as the press.
    RunFrames(3);
    EXPECT_FALSE(spinner->Enabled());
    EXPECT_TRUE(trigger->behavioursDisabled);
    engine::ui::PointerInput::Release();
    RunFrames(1);
    EXPECT_TRUE(spinner->Enabled());
    EXPECT_FALSE(trigger->behavioursDisabled);
}

}  // namespace
