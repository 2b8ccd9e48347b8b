/*
 * Spawns a two-button dialog from a registered prefab and checks what happens around its begin
 * step, which runs a frame after the spawn. Show and the adding of answers may both come before
 * that step, so the tests call them first and let a frame run afterwards.
 */
#include <gtest/gtest.h>

#include "engine/Prefabs.h"
#include "engine/ui/Button.h"
#include "ui/UITestScene.h"
#include "ui/framework/DialogPanel.h"
#include "ui/framework/PopupWindow.h"

namespace {

// A dialog spawned and shown in one frame, before its begin step, with the manager of the scene.
class DialogPanelTest : public test::UITestScene {
protected:
    DialogPanelTest() {
        AddManager();
        engine::Prefabs::Register("TwoAnswers", [this](engine::GameObject* parent) {
            engine::GameObject* root = AddWidget("Dialog", parent);
            auto* panel = root->AddComponent<Kestrune::DialogPanel>();
            panel->button1 = AddButton("Button1", "", root);
            panel->closeButton = AddButton("Close", "", root);
            return root;
        });
    }
};

TEST_F(DialogPanelTest, ShownBeforeItsBeginStepItStepsAsideForALaterPopup) {
    auto* other = AddWidget("Other")->AddComponent<Kestrune::PopupWindow>();
    // This frame lets the other popup begin, so the dialog alone is still waiting for its begin
    // step when both are shown.
    RunFrames(1);
    Kestrune::DialogPanel* dialog = framework->SpawnDialog("TwoAnswers", "", "", "", "", "");
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    other->Show();  // still the frame the dialog was spawned in
    EXPECT_FALSE(dialog->Showing());
}

TEST_F(DialogPanelTest, AnswerAddedAfterTheShowRunsOnce) {
    Kestrune::DialogPanel* dialog = framework->SpawnDialog("TwoAnswers", "", "", "", "", "");
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    int answered = 0;
    dialog->AddCallbackToButton1([&] { ++answered; });
    RunFrames(1);  // its begin step binds nothing twice
    dialog->button1->Click();
    EXPECT_EQ(answered, 1);
}

TEST_F(DialogPanelTest, CloseHidesWithoutAnswering) {
    Kestrune::DialogPanel* dialog = framework->SpawnDialog("TwoAnswers", "", "", "", "", "");
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    int answered = 0;
    dialog->AddCallbackToButton1([&] { ++answered; });
    RunFrames(1);
    // The dialog destroys its object some time after closing. The reference turns empty then,
    // while the plain dialog pointer must no longer be used.
    engine::Ref<engine::GameObject> object = &dialog->Owner();
    dialog->closeButton->Click();
    EXPECT_FALSE(dialog->Showing());
    RunFor(2);
    EXPECT_EQ(answered, 0);
    EXPECT_FALSE(object);
}

}  // namespace
